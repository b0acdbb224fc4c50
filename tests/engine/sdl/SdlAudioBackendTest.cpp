#include "engine/sdl/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>

#include <mutex>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/headless/ManualClock.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Builds a square wave, 50 frames at 2000 and 50 at -2000. A frame is two samples, left and right,
// and both get the same value. A length that is no whole number of frames is cut down.
std::shared_ptr<const AudioClip> MakeClip(std::string name, float seconds) {
    AudioClip clip;
    clip.name = std::move(name);
    const std::size_t frames = static_cast<std::size_t>(seconds * AudioClip::kSampleRate);
    for (std::size_t f = 0; f < frames; ++f) {
        auto sample = static_cast<std::int16_t>(f % 100 < 50 ? 2000 : -2000);
        clip.samples.push_back(sample);
        clip.samples.push_back(sample);
    }
    return std::make_shared<const AudioClip>(std::move(clip));
}

// Sets an environment variable (SDL_AUDIODRIVER by default) for the life of the object and
// puts back what was there.
class AudioDriverSetting {
public:
    explicit AudioDriverSetting(const char* value, const char* name = "SDL_AUDIODRIVER") : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        setenv(name, value, 1);
    }
    ~AudioDriverSetting() {
        if (previous_) setenv(name_, previous_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    // Empty means the variable was not set at all, which is restored by unsetting it and not by an
    // empty value.
    std::optional<std::string> previous_;
};

// Counts lines, not occurrences: a line that holds the text twice adds one.
int LinesContaining(const std::string& text) {
    int count = 0;
    for (const Log::Line& line : Log::Lines()) count += line.text.find(text) != std::string::npos;
    return count;
}

class SdlAudioBackendTest : public ::testing::Test {
protected:
    // The log is global; clearing it lets the tests count only the lines they caused themselves.
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override { Log::SetEcho(true); }

    // The music's 2 s outlast the steps of a test, while the blip's 20 ms are soon over.
    std::shared_ptr<const AudioClip> music = MakeClip("music", 2.0f);
    std::shared_ptr<const AudioClip> blip = MakeClip("blip", 0.02f);
};

TEST_F(SdlAudioBackendTest, WithoutAnAudioDeviceItRunsSilentAndSaysSoOnce) {
    AudioDriverSetting setting("rimshot-no-such-driver");
    SdlAudioBackend backend;
    EXPECT_FALSE(backend.IsOpen());
    // The text between the brackets is left unchecked, so the parts before and after it are
    // matched separately.
    EXPECT_EQ(LinesContaining("Audio: no audio device ("), 1);
    EXPECT_TRUE(Log::Contains("); running silent", Log::Level::Warning));

    // From here on each call must be accepted without a device and add nothing to the log.
    const std::size_t said = Log::Lines().size();
    backend.Play(1, music, true, {});
    backend.PlayOneShot(1, blip, 0.5f, {});
    backend.Pause(1);
    backend.Resume(1);
    backend.SetMute(1, true);
    backend.SetVolume(1, 0.3f);
    backend.PauseAll(true);
    backend.PauseAll(false);
    EXPECT_FALSE(backend.IsPlaying(1));
    backend.Stop(1);
    backend.Release(1);
    EXPECT_EQ(Log::Lines().size(), said);
}

// ALSA writes its own lines to stderr when a device cannot be opened (eight with no sound
// card); the backend's one warning says it all.
TEST_F(SdlAudioBackendTest, AnAlsaDeviceThatCannotBeOpenedIsOneLineWithoutAlsasOwn) {
    AudioDriverSetting driver("alsa");
    AudioDriverSetting device("rimshot-no-such-device", "AUDIODEV");
    testing::internal::CaptureStderr();
    SdlAudioBackend backend;
    const std::string printed = testing::internal::GetCapturedStderr();
    if (Log::Contains("Audio: no audio device (Audio target 'alsa' not available)"))
        GTEST_SKIP() << "this SDL has no ALSA driver";
    EXPECT_FALSE(backend.IsOpen());
    EXPECT_EQ(LinesContaining("Audio: no audio device (ALSA: "), 1);
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
}

TEST_F(SdlAudioBackendTest, WithTheDummyDriverItOpensAndPlaysMusicThatEffectsNeverTake) {
    AudioDriverSetting setting("dummy");
    SdlAudioBackend backend;
    ASSERT_TRUE(backend.IsOpen());
    backend.Play(1, music, true, {0.8f, false});
    EXPECT_TRUE(backend.IsPlaying(1));
    // More effects than there are channels: the music keeps its own.
    for (int i = 0; i < 2 * SdlAudioBackend::kChannels; ++i) backend.PlayOneShot(2, music, 1.0f / (i + 1), {});
    // The effects play the 2 s clip so that they do not end while the loop is still filling the
    // channels.
    EXPECT_TRUE(backend.IsPlaying(1));
    // Twice as many effects as channels were asked for and the music holds one channel, yet the
    // shortage is logged a single time.
    EXPECT_EQ(LinesContaining("every channel is busy"), 1);

    backend.SetMute(1, true);
    backend.SetVolume(1, 0.2f);
    backend.Pause(1);
    EXPECT_FALSE(backend.IsPlaying(1));
    backend.PauseAll(true);
    backend.Resume(1);
    EXPECT_TRUE(backend.IsPlaying(1));  // held with everything, but playing again
    backend.PauseAll(false);
    backend.Stop(1);
    EXPECT_FALSE(backend.IsPlaying(1));
    backend.Release(2);
    EXPECT_EQ(LinesContaining("no audio device"), 0);
    EXPECT_EQ(LinesContaining("cannot"), 0);
}

TEST_F(SdlAudioBackendTest, AClipPlayedOnceEndsByItself) {
    AudioDriverSetting setting("dummy");
    SdlAudioBackend backend;
    ASSERT_TRUE(backend.IsOpen());
    backend.Play(1, blip, false, {});
    EXPECT_TRUE(backend.IsPlaying(1));
    // The dummy device consumes sound in real time; 20 ms of it is over well within this.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The deadline makes a sound that does not end fail the check below instead of hanging the
    // test.
    while (backend.IsPlaying(1) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(backend.IsPlaying(1));
}

// A stream of 3000 frames that notes where each read began, from the mixer's thread.
class NotingStream final : public ClipStream {
public:
    std::size_t Frames() const override { return 3000; }
    void Prepare() const override { prepared = true; }
    // The mixer's thread calls this while the test's thread calls Starts, so both take the lock.
    // The members are mutable because the interface's methods are const.
    void Read(std::size_t from, std::size_t count, std::int16_t* out) const override {
        std::lock_guard lock(mutex);
        // A read may not run past the end, so a looping player has to split it there: from frame
        // 2900 at most 100 frames, then on from 0.
        EXPECT_LE(from + count, Frames());
        starts.push_back(from);
        // count is in frames and a frame is two samples.
        std::fill_n(out, 2 * count, std::int16_t{1000});
    }
    std::vector<std::size_t> Starts() const {
        // Returns a copy, so the caller can walk through it while the mixer goes on adding to the
        // original.
        std::lock_guard lock(mutex);
        return starts;
    }
    mutable bool prepared = false;

private:
    mutable std::mutex mutex;
    mutable std::vector<std::size_t> starts;
};

// The clip "stream", played from `stream`.
std::shared_ptr<const AudioClip> StreamedClip(std::shared_ptr<const ClipStream> stream) {
    AudioClip clip;
    clip.name = "stream";
    clip.stream = std::move(stream);
    return std::make_shared<const AudioClip>(std::move(clip));
}

// A streamed clip is read as the mixer plays it: prepared before, from its start on, round
// again when looped, to its end once when not; the stream is let go when the sound ends.
TEST_F(SdlAudioBackendTest, AStreamedClipIsReadAsItPlays) {
    AudioDriverSetting setting("dummy");
    SdlAudioBackend backend;
    ASSERT_TRUE(backend.IsOpen());
    auto stream = std::make_shared<NotingStream>();
    const auto streamed = StreamedClip(stream);
    const auto waitFor = [](const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return done();
    };
    backend.Play(1, streamed, true, {});
    EXPECT_TRUE(stream->prepared);
    ASSERT_TRUE(waitFor([&] {
        const auto starts = stream->Starts();
        return std::count(starts.begin(), starts.end(), 0u) >= 2;
    })) << "looped, it comes round to its start";
    EXPECT_EQ(stream->Starts().front(), 0u);
    backend.Stop(1);
    EXPECT_TRUE(waitFor([&] { return stream.use_count() == 2; })) << "the clip and this test hold it";
    backend.Play(1, streamed, false, {});
    EXPECT_TRUE(waitFor([&] { return !backend.IsPlaying(1); })) << "played once, it ends";
}

// A stream nobody can hear costs no reading: muted, or at no volume, it is not read until
// it can be heard again.
TEST_F(SdlAudioBackendTest, AStreamNobodyHearsIsNotRead) {
    AudioDriverSetting setting("dummy");
    SdlAudioBackend backend;
    ASSERT_TRUE(backend.IsOpen());
    auto stream = std::make_shared<NotingStream>();
    const auto streamed = StreamedClip(stream);
    const auto readsWithin = [&](int milliseconds) {
        const std::size_t before = stream->Starts().size();
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return stream->Starts().size() - before;
    };
    backend.Play(1, streamed, true, {1, true});
    EXPECT_EQ(readsWithin(150), 0u) << "muted";
    backend.SetMute(1, false);
    EXPECT_GT(readsWithin(150), 0u) << "heard";
    backend.SetVolume(1, 0);
    readsWithin(50);  // a callback under way may still read
    EXPECT_EQ(readsWithin(150), 0u) << "at no volume";
    EXPECT_TRUE(backend.IsPlaying(1)) << "it goes on playing unheard";
}

// The times the log tells for the sound `name` ("Audio: 'NAME' first heard at T us").
std::vector<std::int64_t> HeardTimes(const std::string& name) {
    std::vector<std::int64_t> times;
    const std::string prefix = "Audio: '" + name + "' first heard at ";
    for (const Log::Line& line : Log::Lines())
        if (line.text.rfind(prefix, 0) == 0) times.push_back(std::atoll(line.text.c_str() + prefix.size()));
    return times;
}

std::int64_t NowMicroseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Timing sounds, the backend notes once per sound when the buffer holding its first audible
// sample went to the device: after any silence it begins with, a streamed clip's too, never
// a sound nobody can hear; and it tells the underruns at its end.
TEST_F(SdlAudioBackendTest, TimingSoundsTellsWhenEachWasFirstHeard) {
    AudioDriverSetting setting("dummy");
    AudioClip late;
    late.name = "late";
    late.samples.assign(2 * 3 * SdlAudioBackend::kChunkFrames, 0);  // three buffers of silence, then sound
    late.samples.resize(late.samples.size() + 2 * 2000, 3000);
    auto stream = std::make_shared<NotingStream>();
    std::int64_t played = 0;
    {
        SdlAudioBackend backend(true);
        ASSERT_TRUE(backend.IsOpen());
        played = NowMicroseconds();
        backend.Play(1, std::make_shared<const AudioClip>(std::move(late)), false, {});
        backend.Play(2, blip, false, {});
        backend.Play(3, StreamedClip(stream), false, {});
        backend.Play(4, MakeClip("muted", 0.05f), false, {1, true});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline &&
               (backend.IsPlaying(1) || backend.IsPlaying(2) || backend.IsPlaying(3) || backend.IsPlaying(4)))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(HeardTimes("blip").empty()) << "told at the end, not from the mixer's thread";
    }
    for (const char* name : {"late", "blip", "stream"}) {
        const std::vector<std::int64_t> heard = HeardTimes(name);
        ASSERT_EQ(heard.size(), 1u) << name;
        EXPECT_GE(heard[0], played) << name;
    }
    // The dummy device takes a buffer every 11 ms: the fourth comes at least 22 ms after the first.
    EXPECT_GE(HeardTimes("late")[0] - HeardTimes("blip")[0], 22'000);
    EXPECT_TRUE(HeardTimes("muted").empty());
    EXPECT_EQ(LinesContaining(" underruns in "), 1);
    EXPECT_EQ(LinesContaining("buffers of " + std::to_string(SdlAudioBackend::kChunkFrames) + " frames"), 1);
}

TEST_F(SdlAudioBackendTest, ASourceOfTheSceneStopsItsSoundWhenDestroyed) {
    AudioDriverSetting setting("dummy");
    auto owned = std::make_unique<SdlAudioBackend>();
    // Audio takes over the ownership below; this pointer stays usable only until
    // UseBackend(nullptr).
    SdlAudioBackend* backend = owned.get();
    ASSERT_TRUE(backend->IsOpen());
    Audio::UseBackend(std::move(owned));
    {
        // The inner block ends the runtime and its scene while the backend is still installed.
        Runtime runtime(std::make_unique<ManualClock>());
        AudioSource* source = nullptr;
        runtime.LoadFixture([&](Runtime& r) { source = &r.Create("Music").AddComponent<AudioSource>(); });
        source->SetClip(music);
        source->SetLoop(true);
        source->Play();
        source->PlayOneShot(blip, 0.5f);
        runtime.Frame(1.0f / 60);
        EXPECT_TRUE(source->IsPlaying());
        // The id is kept because DestroyNow takes the source with its object, after which source
        // may not be used.
        const AudioSourceId id = source->Id();
        SceneObject::DestroyNow(&source->Object());
        EXPECT_FALSE(backend->IsPlaying(id));
    }
    // Takes the backend away before the driver setting is restored, so the next test starts
    // without it.
    Audio::UseBackend(nullptr);
}

} // namespace
} // namespace engine
