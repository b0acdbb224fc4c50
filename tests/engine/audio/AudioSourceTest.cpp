/*
 * Drives an audio source through play, pause, volume and destruction, and checks the calls that
 * reach the backend by reading back the lines a recording backend kept. Time moves only when a
 * test runs frames, so how far a sound has played is exact and needs no waiting. The backend, the
 * pause of all sound, the log and the clip library are shared by the whole process. The fixture
 * therefore installs a new recorder before a test and puts the shared audio and log settings back
 * after it, while the clip library is emptied by the test that fills it.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Runtime.h"
#include "engine/headless/ManualClock.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Builds a silent clip, since these tests look at its name and length and not at its sound. The
// length is cut to whole frames before it is multiplied by the channel count, so the samples
// always divide evenly among the channels. The seconds must not be negative, because the cast goes
// to an unsigned type.
std::shared_ptr<const AudioClip> MakeClip(std::string name, float seconds) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.samples.assign(static_cast<std::size_t>(seconds * AudioClip::kSampleRate) * AudioClip::kChannels, 0);
    return std::make_shared<const AudioClip>(std::move(clip));
}

// A headless scene with one speaker, its source holding a half-second tune, and a fresh
// recorder behind every source.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<RecordingAudioBackend>();
        // Taken before the move, which leaves the unique_ptr empty. The test only borrows the
        // recorder; Audio has been handed the ownership.
        recorder = backend.get();
        Audio::UseBackend(std::move(backend));
        Log::SetEcho(false);
        Log::Clear();
        // The source is made only after the recorder is installed, so no call of it can go to
        // another backend.
        runtime.LoadFixture([this](Runtime& r) {
            speaker = &r.Create("Speaker");
            source = &speaker->AddComponent<AudioSource>();
            source->SetClip(tune);
        });
    }
    // Runs before the fixture's members are destroyed, so the runtime and the source still exist
    // while the backend is taken away.
    void TearDown() override {
        Audio::PauseAll(false);
        Audio::UseBackend(nullptr);
        Log::SetEcho(true);
    }

    // A frame lasts exactly the time passed in, whatever the real clock says: 15 frames are 0.25
    // s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Frame(1.0f / 60);
    }
    // Reads the id from the source at the moment of the call, so it may be used only while the
    // source exists.
    std::string Line(const std::string& action) const { return "source " + std::to_string(source->Id()) + ": " + action; }

    std::shared_ptr<const AudioClip> tune = MakeClip("tune", 0.5f);
    std::shared_ptr<const AudioClip> coin = MakeClip("coin", 0.1f);
    RecordingAudioBackend* recorder = nullptr;
    Runtime runtime{std::make_unique<ManualClock>()};
    SceneObject* speaker = nullptr;
    AudioSource* source = nullptr;
};

// SetLoop records nothing of its own. It shows in the next play, which is "looped" the first time
// and "once" after the flag is cleared.
TEST_F(AudioSourceTest, RecordsPlayPauseResumeAndStopOfTheMainSound) {
    source->SetLoop(true);
    source->Play();
    source->Pause();
    source->UnPause();
    source->Stop();
    source->SetLoop(false);
    source->Play();
    EXPECT_EQ(recorder->Lines(), (std::vector<std::string>{Line("play 'tune' looped"), Line("pause"), Line("resume"),
                                                           Line("stop"), Line("play 'tune' once")}));
}

TEST_F(AudioSourceTest, OneShotsCarryTheirScaleAndMuteAndVolumeReachTheBackendAtOnce) {
    source->Play();
    source->PlayOneShot(coin, 0.5f);
    source->PlayOneShot(coin, 1.0f / 7);
    source->SetMute(true);
    source->SetMute(false);
    source->SetVolume(0.25f);
    source->SetVolume(3);  // kept within 0..1
    // A negative scale is raised to 0 but the call is still made, unlike the one with no clip
    // below.
    source->PlayOneShot(coin, -2);
    source->PlayOneShot(nullptr, 1);  // silent, no call
    EXPECT_EQ(recorder->Lines(),
              (std::vector<std::string>{Line("play 'tune' once"), Line("one-shot 'coin' at 0.5"),
                                        Line("one-shot 'coin' at 0.142857"), Line("mute on"), Line("mute off"),
                                        Line("volume 0.25"), Line("volume 1"), Line("one-shot 'coin' at 0")}));
    // The recorded line shows six digits, 0.142857. The call at index 2, after the play and the
    // first one-shot, must hold the full float, so the rounding belongs to the text alone.
    EXPECT_FLOAT_EQ(recorder->Calls()[2].value, 1.0f / 7);
    EXPECT_FLOAT_EQ(source->Volume(), 1);
}

TEST_F(AudioSourceTest, IsPlayingFollowsTheVirtualClockAndPausesHoldTheSoundsPlace) {
    source->Play();
    Frames(15);  // 0.25 s of the half-second tune
    EXPECT_TRUE(source->IsPlaying());
    // The source's own pause makes IsPlaying false, while the pause of all sound further down
    // leaves it true. Both stop the sound from advancing.
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    // A full second passes while paused. Were it counted, the half-second tune would be over at
    // the resume.
    Frames(60);
    source->UnPause();
    Audio::PauseAll(true);  // the program in the background: held, still playing
    Frames(60);
    EXPECT_TRUE(source->IsPlaying());
    Audio::PauseAll(false);
    // Only unpaused frames count: 15 + 12 = 27 frames, or 0.45 s. The next 4 make 31, just past
    // the 30 frames that the tune lasts.
    Frames(12);  // 0.45 s played
    EXPECT_TRUE(source->IsPlaying());
    Frames(4);  // 0.517 s
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    // Two seconds are four lengths of the tune, so only looping can keep it playing.
    Frames(120);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, NoClipPlaysNothingAndAClipIsFoundByName) {
    // The samples of both channels lie in one vector, so 200 of them last 100 frames, as the
    // length below expects.
    ClipLibrary::Add(AudioClip{"chime", std::vector<std::int16_t>(200, 0), nullptr});
    EXPECT_TRUE(source->SetClip("chime"));
    EXPECT_EQ(source->Clip()->name, "chime");
    EXPECT_FLOAT_EQ(source->Clip()->LengthSeconds(), 100.0f / AudioClip::kSampleRate);
    // A failed lookup also drops the clip held before: the source does not go on with "chime".
    EXPECT_FALSE(source->SetClip("no such clip"));
    EXPECT_EQ(source->Clip(), nullptr);
    EXPECT_TRUE(Log::Contains("no clip named 'no such clip'", Log::Level::Warning));
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(recorder->Lines().empty());
    // Keeps "chime" out of the tests that follow in this process.
    ClipLibrary::Clear();
}

TEST_F(AudioSourceTest, ADestroyedOrDisabledSourceStopsEverythingItPlays) {
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(coin);
    // Disabling lets go of the source in the backend, which covers the looping tune as well as the
    // one-shot. Without it the loop would have no end.
    source->SetEnabled(false);
    EXPECT_EQ(recorder->Lines().back(), Line("release"));
    EXPECT_FALSE(source->IsPlaying());

    // Emptied so that the check below sees only what the refused Play might add.
    recorder->Clear();
    source->Play();  // refused: not enabled
    EXPECT_TRUE(recorder->Lines().empty());
    EXPECT_TRUE(Log::Contains("AudioSource on 'Speaker': cannot play while disabled or inactive", Log::Level::Warning));

    source->SetEnabled(true);
    source->Play();
    // The id and the expected line are copied now, because after the next frame the source is gone
    // and Line would read through a dangling pointer.
    const AudioSourceId id = source->Id();
    const std::string released = Line("release");
    SceneObject::Destroy(speaker);
    // The last line is still that of the Play above, as Destroy only queues the object.
    EXPECT_NE(recorder->Lines().back(), released);  // at the end of the frame
    Frames(1);
    EXPECT_EQ(recorder->Lines().back(), released);
    EXPECT_FALSE(recorder->IsPlaying(id));
}

TEST_F(AudioSourceTest, ACopyOfATemplateKeepsTheSettingsAndPlaysNothing) {
    SceneObject& original = runtime.CreateTemplate("SpeakerTemplate");
    AudioSource& pattern = original.AddComponent<AudioSource>();
    pattern.SetClip(tune);
    pattern.SetLoop(true);
    pattern.SetVolume(0.5f);
    pattern.SetMute(true);
    // Something plays while the copy is made, so the last check can show that neither copying nor
    // playing the copy disturbs another source.
    source->Play();

    AudioSource* copy = runtime.Instantiate(original).GetComponent<AudioSource>();
    ASSERT_NE(copy, nullptr);
    // The backend tells sounds apart by id, so a copy with the same id would control the pattern's
    // sound.
    EXPECT_NE(copy->Id(), pattern.Id());
    // Compares the pointers: the copy shares the clip and does not duplicate its samples.
    EXPECT_EQ(copy->Clip(), tune);
    EXPECT_TRUE(copy->Loop());
    EXPECT_FLOAT_EQ(copy->Volume(), 0.5f);
    EXPECT_TRUE(copy->Mute());
    EXPECT_FALSE(copy->IsPlaying());
    copy->Play();
    EXPECT_TRUE(copy->IsPlaying());
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PausingEverythingIsRecordedOnceAndCarriesOverToANewBackend) {
    Audio::PauseAll(true);
    // Asking for the state already in force reaches no backend, hence the single line.
    Audio::PauseAll(true);
    EXPECT_EQ(recorder->Lines(), std::vector<std::string>{"all: pause"});
    EXPECT_TRUE(Audio::AllPaused());

    auto next = std::make_unique<RecordingAudioBackend>();
    RecordingAudioBackend* fresh = next.get();
    // A new backend is told of the pause as it is installed; otherwise it would start out playing
    // while AllPaused still said true. From here on only the fresh recorder is read, since the old
    // one has been replaced.
    Audio::UseBackend(std::move(next));
    EXPECT_EQ(fresh->Lines(), std::vector<std::string>{"all: pause"});
    Audio::PauseAll(false);
    EXPECT_EQ(fresh->Lines(), (std::vector<std::string>{"all: pause", "all: resume"}));
}

} // namespace
} // namespace engine
