#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "sound/kit/Adsr.h"
#include "sound/kit/ClipWriter.h"
#include "sound/kit/ExpDecay.h"
#include "sound/kit/NoteSheet.h"
#include "sound/kit/Noise.h"
#include "sound/kit/OnePoleLowPass.h"
#include "sound/kit/Oscillator.h"
#include "sound/kit/SoftClip.h"

// The kit's block-wise loops must give what their plain per-sample definitions give.
namespace sound {
namespace {

Signal Ones(std::size_t frames) { return Signal(frames, 1.0f); }

TEST(SoundKitTest, EnvelopesScaleEverySampleByTheirLevelAtThatTime) {
    const float gate = 0.05f;
    for (Adsr envelope : {Adsr(0.01f, 0.02f, 0.5f, 0.03f), Adsr(0, 0.01f, 0.7f, 0.02f), Adsr(0.1f, 0.1f, 0.3f, 0.01f)}) {
        Signal scaled = Ones(FramesOf(envelope.Length(gate)) + 10);
        envelope.ApplyTo(scaled, gate);
        for (std::size_t i = 0; i < scaled.size(); ++i)
            ASSERT_NEAR(scaled[i], envelope.Level(static_cast<float>(i) / kSampleRate, gate), 2e-3f) << i;
        EXPECT_EQ(scaled.front(), 0.0f);
        EXPECT_EQ(scaled.back(), 0.0f);
    }
    ExpDecay decay(0.002f, 0.05f);
    Signal decayed = Ones(FramesOf(0.5f) + 3);
    decay.ApplyTo(decayed);
    // The attack runs over whole frames, a fraction of a frame off Level's.
    for (std::size_t i = 0; i < decayed.size(); ++i)
        ASSERT_NEAR(decayed[i], decay.Level(static_cast<float>(i) / kSampleRate), 5e-3f) << i;
}

TEST(SoundKitTest, TheLowPassFilterInGroupsOfFourMatchesItsRecurrence) {
    Signal input = Noise(5).Render(NoiseColor::White, 1003);
    Signal grouped = input;
    OnePoleLowPass(1200).ApplyTo(grouped);
    OnePoleLowPass single(1200);
    for (std::size_t i = 0; i < input.size(); ++i) ASSERT_NEAR(grouped[i], single.Process(input[i]), 1e-5f) << i;
}

TEST(SoundKitTest, OscillatorsDrawTheirWaveAndGoOnWhereTheyStopped) {
    const float hz = 997;
    Oscillator sine(Waveform::Sine);
    Signal wave = sine.Render(PitchSweep::Steady(hz), 300);
    Signal more = sine.Render(PitchSweep::Steady(hz), 300);
    wave.insert(wave.end(), more.begin(), more.end());
    for (std::size_t i = 0; i < wave.size(); ++i)
        ASSERT_NEAR(wave[i], std::sin(2 * kPi * hz * static_cast<float>(i) / kSampleRate), 1e-3f) << i;

    // A sweep arrives at its end pitch: an octave up, so twice the crossings per second.
    Signal swept = Oscillator(Waveform::Sine).Render(PitchSweep(200, 400, 0.5f), FramesOf(1.0f));
    auto crossings = [&](std::size_t from, std::size_t to) {
        int count = 0;
        for (std::size_t i = from + 1; i < to; ++i) count += (swept[i - 1] < 0) != (swept[i] < 0);
        return count;
    };
    EXPECT_NEAR(crossings(FramesOf(0.6f), FramesOf(1.0f)), 2 * 400 * 0.4, 2);
    for (Waveform shape : {Waveform::Triangle, Waveform::Square, Waveform::Saw})
        for (float sample : Oscillator(shape, 0.3f).Render(PitchSweep(100, 9000, 0.2f), FramesOf(0.3f)))
            ASSERT_LE(std::fabs(sample), 1.3f);
}

TEST(SoundKitTest, TheClipWriterRoundsQuietBlocksBendsLoudOnesAndRefusesBrokenMixes) {
    StereoBuffer mix(3000);
    mix.Interleaved()[10] = 0.5f;
    mix.Interleaved()[11] = -0.25f;
    mix.Interleaved()[2500] = 1.5f;
    engine::AudioClip clip = ClipWriter::Write("test", mix);
    EXPECT_EQ(clip.name, "test");
    ASSERT_EQ(clip.samples.size(), 6000u);
    EXPECT_EQ(clip.samples[10], 16384);
    EXPECT_EQ(clip.samples[11], -8192);
    EXPECT_EQ(clip.samples[2500], static_cast<std::int16_t>(std::lround(SoftClip().Apply(1.5f) * 32767)));
    EXPECT_LT(clip.samples[2500], 32767 * 0.98f);

    mix.Interleaved()[4000] = std::nanf("");
    EXPECT_THROW(ClipWriter::Write("broken", mix), std::invalid_argument);
    mix.Interleaved()[4000] = INFINITY;
    EXPECT_THROW(ClipWriter::Write("broken", mix), std::invalid_argument);
}

// Placed sounds come round past the song's end, as often as they are long, and any span
// mixes what the plain definition puts there: sample i of a sound placed at p sounds at
// frame (p + i) mod frames.
TEST(SoundKitTest, TheNoteSheetCarriesSoundsRoundItsLoopAndMixesAnySpanOfIt) {
    constexpr std::size_t kFrames = 10;
    const Signal shortSound{1, 2, 3, 4};
    Signal longSound(25);
    for (std::size_t i = 0; i < longSound.size(); ++i) longSound[i] = 0.1f * static_cast<float>(i);
    struct Placed {
        const Signal* signal;
        std::size_t start;
        float gain;
        float pan;
    };
    const std::vector<Placed> placed{{&shortSound, 8, 1.0f, -1.0f}, {&longSound, 13, 0.5f, 1.0f}, {&shortSound, 2, 2.0f, 0}};
    NoteSheet sheet(kFrames);
    std::vector<float> expected(2 * kFrames, 0.0f);
    for (const Placed& p : placed) {
        sheet.Place(*p.signal, p.start, p.gain, Pan(p.pan));
        for (std::size_t i = 0; i < p.signal->size(); ++i) {
            const std::size_t frame = (p.start + i) % kFrames;
            expected[2 * frame] += (*p.signal)[i] * p.gain * Pan(p.pan).Left();
            expected[2 * frame + 1] += (*p.signal)[i] * p.gain * Pan(p.pan).Right();
        }
    }
    for (std::size_t from = 0; from < kFrames; ++from)
        for (std::size_t count = 1; from + count <= kFrames; ++count) {
            std::vector<float> mix(2 * count, 0.0f);
            sheet.MixSpan(from, count, mix.data());
            for (std::size_t i = 0; i < mix.size(); ++i)
                ASSERT_NEAR(mix[i], expected[2 * from + i], 1e-5f) << "span " << from << "+" << count << ", sample " << i;
        }
    EXPECT_THROW(NoteSheet(0), std::invalid_argument);
}

} // namespace
} // namespace sound
