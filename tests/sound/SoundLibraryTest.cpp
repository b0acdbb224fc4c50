#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/ClipLibrary.h"
#include "sound/SoundLibrary.h"
#include "sound/SoundNames.h"

namespace {

using engine::AudioClip;
namespace names = sound::names;

// What a sound must be heard as, told apart by its zero crossings per second (a rough
// measure of its brightness): a low thud, a bright ring or hiss, a jingle that climbs,
// a tone that falls.
enum class Character { Low, Bright, Rising, Falling, Any };

struct Expected {
    std::string_view name;
    float minSeconds;
    float maxSeconds;
    Character character;
};

const Expected kTable[] = {
    {names::kBackground, 30.0f, 90.0f, Character::Any},
    {names::kThrowKnife, 0.1f, 0.5f, Character::Bright},  // a whoosh of noise
    {names::kHitTarget, 0.1f, 0.6f, Character::Low},      // a thunk in wood
    {names::kHitCoin, 0.2f, 1.0f, Character::Bright},     // a chime
    {names::kFinishState, 0.4f, 2.0f, Character::Rising},
    {names::kBossExplode, 0.8f, 3.0f, Character::Any},
    {names::kGameOver, 0.5f, 2.0f, Character::Falling},
    {names::kButton, 0.03f, 0.2f, Character::Any},
    {names::kUnlock, 0.5f, 2.0f, Character::Bright},
    {names::kRewarded, 0.3f, 2.0f, Character::Bright},
    {names::kTick, 0.02f, 0.2f, Character::Any},
    {names::kLoseStage, 0.3f, 1.0f, Character::Low},  // two thumps
    {names::kGameOverTune, 0.8f, 2.0f, Character::Falling},
};

constexpr int kFullScale = 32767;

// Left plus right of one frame.
int Mono(const AudioClip& clip, std::size_t frame) {
    return clip.samples[2 * frame] + clip.samples[2 * frame + 1];
}

int Peak(const AudioClip& clip) {
    int peak = 0;
    for (std::int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

double Rms(const AudioClip& clip) {
    double sum = 0;
    for (std::int16_t s : clip.samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(clip.samples.size()));
}

// The loudest 20 ms of the clip, as RMS over both channels: how loud a short sound is heard.
double LoudestMoment(const AudioClip& clip) {
    const std::size_t window = 2 * AudioClip::kSampleRate / 50;
    double loudest = 0;
    for (std::size_t from = 0; from + window <= clip.samples.size(); from += window / 2) {
        double sum = 0;
        for (std::size_t i = from; i < from + window; ++i) sum += static_cast<double>(clip.samples[i]) * clip.samples[i];
        loudest = std::max(loudest, std::sqrt(sum / static_cast<double>(window)));
    }
    return loudest;
}

double Decibels(double ratio) { return 20 * std::log10(ratio); }

// Zero crossings per second of the mono mix over frames [from, to).
double CrossingRate(const AudioClip& clip, std::size_t from, std::size_t to) {
    int crossings = 0;
    for (std::size_t f = from + 1; f < to; ++f) crossings += (Mono(clip, f - 1) < 0) != (Mono(clip, f) < 0);
    return crossings * static_cast<double>(AudioClip::kSampleRate) / static_cast<double>(to - from);
}

// The loudest sample of one channel over frames [from, to).
int PeakOf(const AudioClip& clip, int channel, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t f = from; f < to; ++f) peak = std::max(peak, std::abs(static_cast<int>(clip.samples[2 * f + channel])));
    return peak;
}

class SoundLibraryTest : public ::testing::Test {
protected:
    // Each test starts from a fresh process state, so with an empty library.
    void SetUp() override { sound::SoundLibrary::BuildAll(); }

    // The clip's samples; a streamed one (the music) read whole, as the mixer reads it.
    static const AudioClip& Clip(std::string_view name) {
        auto clip = engine::ClipLibrary::Find(std::string(name));
        if (!clip) throw std::runtime_error("no clip named " + std::string(name));
        if (!clip->stream) return *clip;
        static std::map<std::string, AudioClip, std::less<>> read;
        AudioClip& whole = read[clip->name];
        whole.name = clip->name;
        whole.samples.resize(clip->Frames() * AudioClip::kChannels);
        clip->stream->Read(0, clip->Frames(), whole.samples.data());
        return whole;
    }
};

TEST_F(SoundLibraryTest, TheTableCoversEveryNameAndTheLibraryHoldsNothingElse) {
    std::vector<std::string_view> all(names::kEffects.begin(), names::kEffects.end());
    all.push_back(names::kBackground);
    ASSERT_EQ(std::size(kTable), all.size());
    for (std::string_view name : all)
        EXPECT_TRUE(std::any_of(std::begin(kTable), std::end(kTable), [&](const Expected& e) { return e.name == name; }))
            << name;
    EXPECT_EQ(engine::ClipLibrary::Count(), all.size());
}

TEST_F(SoundLibraryTest, EveryClipIsPresentAudibleUnclippedAndOfASensibleLength) {
    for (const Expected& expected : kTable) {
        SCOPED_TRACE(std::string(expected.name));
        ASSERT_NE(engine::ClipLibrary::Find(std::string(expected.name)), nullptr);
        const AudioClip* clip = &Clip(expected.name);
        EXPECT_EQ(clip->name, expected.name);
        EXPECT_EQ(clip->samples.size() % AudioClip::kChannels, 0u);
        EXPECT_GE(clip->LengthSeconds(), expected.minSeconds);
        EXPECT_LE(clip->LengthSeconds(), expected.maxSeconds);
        EXPECT_GT(Rms(*clip), 0.01 * kFullScale) << "too quiet to hear";
        EXPECT_LT(Peak(*clip), 0.95 * kFullScale) << "no headroom: the mix runs into clipping";
    }
}

TEST_F(SoundLibraryTest, EffectsStartAndEndAtSilenceAndFadeAtTheirEdges) {
    // A sound that jumps in or stops dead clicks. Faded in over a couple of milliseconds
    // and out over more, even a sharp strike is still well below its own peak half a
    // millisecond from either end.
    const std::size_t edge = AudioClip::kSampleRate / 2000;
    for (std::string_view name : names::kEffects) {
        SCOPED_TRACE(std::string(name));
        const AudioClip& clip = Clip(name);
        const std::size_t frames = clip.Frames();
        const int peak = Peak(clip);
        for (int channel = 0; channel < AudioClip::kChannels; ++channel) {
            EXPECT_LE(std::abs(clip.samples[channel]), 16);
            EXPECT_LE(std::abs(clip.samples[2 * (frames - 1) + channel]), 16);
            EXPECT_LT(PeakOf(clip, channel, 0, edge), peak / 4);
            EXPECT_LT(PeakOf(clip, channel, frames - edge, frames), peak / 10);
        }
    }
}

TEST_F(SoundLibraryTest, EachEffectSoundsLikeWhatHappened) {
    for (const Expected& expected : kTable) {
        SCOPED_TRACE(std::string(expected.name));
        const AudioClip& clip = Clip(expected.name);
        const std::size_t quarter = clip.Frames() / 4;
        const double whole = CrossingRate(clip, 0, clip.Frames());
        const double early = CrossingRate(clip, 0, quarter);
        const double late = CrossingRate(clip, 2 * quarter, 3 * quarter);
        switch (expected.character) {
        case Character::Low: EXPECT_LT(whole, 500); break;
        case Character::Bright: EXPECT_GT(whole, 1500); break;
        case Character::Rising: EXPECT_GT(late, 1.15 * early); break;
        case Character::Falling: EXPECT_LT(late, 0.6 * early); break;
        case Character::Any: break;
        }
    }
}

TEST_F(SoundLibraryTest, NoTwoNamesShareASound) {
    for (std::size_t a = 0; a < std::size(kTable); ++a)
        for (std::size_t b = a + 1; b < std::size(kTable); ++b)
            EXPECT_NE(Clip(kTable[a].name).samples, Clip(kTable[b].name).samples)
                << kTable[a].name << " and " << kTable[b].name;
}

TEST_F(SoundLibraryTest, TheBackgroundTuneDoesNotRepeatWithinItsFirstThirtySeconds) {
    // Compare the opening two seconds with every later stretch that starts less than 30 s
    // in, a tenth of a second apart: none may be a copy (or near copy) of it.
    const AudioClip& tune = Clip(names::kBackground);
    const std::size_t window = 2 * AudioClip::kSampleRate;
    const std::size_t hop = AudioClip::kSampleRate / 10;
    const double level = Rms(tune);
    for (std::size_t start = hop; start < 30 * static_cast<std::size_t>(AudioClip::kSampleRate); start += hop) {
        ASSERT_LE(start + window, tune.Frames());
        double sum = 0;
        for (std::size_t f = 0; f < window; f += 4) {
            double d = Mono(tune, f) - Mono(tune, start + f);
            sum += d * d;
        }
        double difference = std::sqrt(sum / (window / 4)) / 2;  // per channel, like `level`
        EXPECT_GT(difference, 0.3 * level) << "repeats " << start / static_cast<double>(AudioClip::kSampleRate)
                                           << " s in";
    }
}

TEST_F(SoundLibraryTest, BuildingAgainGivesTheSameSamples) {
    std::map<std::string, std::vector<std::int16_t>> first;
    for (const Expected& expected : kTable) first[std::string(expected.name)] = Clip(expected.name).samples;
    sound::SoundLibrary::BuildAll();
    for (const Expected& expected : kTable)
        EXPECT_TRUE(Clip(expected.name).samples == first[std::string(expected.name)]) << expected.name;
}

// The revive countdown's tick is heard over the music that plays under the offer, and not
// far below the loss's thumps just before it (it was about 19 dB below them).
TEST_F(SoundLibraryTest, TheCountdownTickIsHeardOverTheMusic) {
    const double tick = LoudestMoment(Clip(names::kTick));
    EXPECT_GT(Decibels(tick / LoudestMoment(Clip(names::kBackground))), -3);
    EXPECT_GT(Decibels(tick / LoudestMoment(Clip(names::kLoseStage))), -6);
}

} // namespace
