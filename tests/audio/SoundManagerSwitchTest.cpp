/*
 * Follows the mute and music switches from the preference store through the sound manager to its
 * audio source, and back when a toggle changes them. A test either stores a value before loading
 * the scene or toggles afterwards, then compares the store, the source, the recorded calls and the
 * events. The switches store opposite values: mute is on at 1, music is off at 0. StartRun
 * replaces the harness and the store, so managers and sources have to be fetched again after it.
 */
#include "tests/audio/SoundManagerTest.h"

#include <functional>

#include "engine/prefs/Preferences.h"
#include "tests/engine/prefs/PreferenceStoreTestFolder.h"

namespace QuillmereGames::test {
namespace {

using SoundManagerSwitchTest = SoundManagerTest;

// Looked up at each call, because StartRun and Preferences::Use put another store in place during
// a test.
engine::PreferenceStore& Store() { return engine::Preferences::Current(); }

TEST_F(SoundManagerSwitchTest, AFreshStoreIsUnmutedWithMusicOnAndWritesNothing) {
    SoundManager& manager = LoadGameplay();
    EXPECT_FALSE(manager.IsMuted());
    EXPECT_FALSE(manager.IsMusicOff());
    EXPECT_FALSE(Store().HasKey("MutePreference"));
    EXPECT_FALSE(Store().HasKey("MusicPreference"));
    EXPECT_FALSE(Source().Mute());
}

TEST_F(SoundManagerSwitchTest, TheStoredMuteReachesTheSourceBeforeTheFirstFrame) {
    Store().SetInt("MutePreference", 1);
    // LoadGameplay would also run the first frame and so hide the moment when the source is not
    // muted yet.
    harness->LoadScene("Gameplay");
    EXPECT_FALSE(Source().Mute());
    harness->Step();
    EXPECT_TRUE(Source().Mute());
    EXPECT_EQ(recorder->Lines().back(), "source " + std::to_string(Source().Id()) + ": mute on");
}

TEST_F(SoundManagerSwitchTest, ToggleMuteTwiceStoresAnnouncesAndAppliesEachStateAndEndsWhereItBegan) {
    SoundManager& manager = LoadGameplay();
    manager.ToggleMute();
    // The fallback of -1 differs from both stored states, so a key that was never written fails
    // the check.
    EXPECT_EQ(Store().GetInt("MutePreference", -1), 1);
    EXPECT_TRUE(manager.IsMuted());
    EXPECT_TRUE(Source().Mute());
    manager.ToggleMute();
    EXPECT_EQ(Store().GetInt("MutePreference", -1), 0);
    EXPECT_FALSE(manager.IsMuted());
    EXPECT_FALSE(Source().Mute());
    EXPECT_EQ(muteEvents, (std::vector<bool>{true, false}));
}

TEST_F(SoundManagerSwitchTest, AnyStoredValueButTheSwitchedOneReadsAsTheDefault) {
    SoundManager& manager = LoadGameplay();
    // 2 is neither the muted 1 nor the music-off 0, so both switches read as their defaults and
    // one toggle writes 1 and 0.
    Store().SetInt("MutePreference", 2);
    Store().SetInt("MusicPreference", 2);
    EXPECT_FALSE(manager.IsMuted());
    EXPECT_FALSE(manager.IsMusicOff());
    manager.ToggleMute();
    manager.ToggleMusic();
    EXPECT_EQ(Store().GetInt("MutePreference"), 1);
    EXPECT_EQ(Store().GetInt("MusicPreference", -1), 0);
}

TEST_F(SoundManagerSwitchTest, MusicOffWhilePlayingPausesItAndOnResumesItWithTheStoreWrittenFirst) {
    SoundManager& manager = LoadGameplay();
    manager.PlayMusic(manager.background);
    std::vector<int> storedAtEvent;
    // Reads the store from inside the event, so the collected 0 and 1 prove that each value was
    // written before it was announced.
    SoundManager::MusicStatusChanged.Subscribe(&storedAtEvent, [&storedAtEvent](bool) {
        storedAtEvent.push_back(Store().GetInt("MusicPreference", -1));
    });
    manager.ToggleMusic();
    EXPECT_FALSE(Source().IsPlaying());
    manager.ToggleMusic();
    EXPECT_TRUE(Source().IsPlaying());
    // The second toggle has to resume; another play here would mean that the music restarted.
    EXPECT_EQ(MusicActions(), (std::vector<std::string>{"play 'background' looped", "pause", "resume"}));
    EXPECT_EQ(musicEvents, (std::vector<bool>{false, true}));
    EXPECT_EQ(storedAtEvent, (std::vector<int>{0, 1}));
}

TEST_F(SoundManagerSwitchTest, TheMusicStateDecidesWhatEachOperationDoesToTheSource) {
    using Step = std::function<void(SoundManager&)>;
    const Step play = [](SoundManager& m) { m.PlayMusic(m.background); };
    const Step playOnce = [](SoundManager& m) { m.PlayMusic(m.background, false); };
    const Step pause = [](SoundManager& m) { m.PauseMusic(); };
    const Step resume = [](SoundManager& m) { m.ResumeMusic(); };
    const Step stop = [](SoundManager& m) { m.StopMusic(); };
    const Step toggle = [](SoundManager& m) { m.ToggleMusic(); };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> actions;
    };
    const std::string looped = "play 'background' looped";
    // A step that does nothing to the source leaves no entry. In play, toggle, play, toggle the
    // first play starts the clip, the toggle pauses it, the second play adds nothing and the last
    // toggle resumes it, which gives play, pause, resume.
    const std::vector<Case> cases{
        {"music turned off and on while stopped stays stopped", {play, stop, toggle, toggle}, {looped, "stop"}},
        {"stopped music starts again at the next play", {play, stop, toggle, toggle, play}, {looped, "stop", looped}},
        {"a play while music is off keeps the pause", {play, toggle, play, toggle}, {looped, "pause", "resume"}},
        {"a play while music is off before any start", {toggle, play, toggle}, {}},
        {"pause and resume act only in their own state",
         {pause, resume, play, resume, pause, pause, resume},
         {looped, "pause", "resume"}},
        {"a stop acts in every state", {stop, play, pause, stop}, {"stop", looped, "pause", "stop"}},
        {"music turned off in play, stopped, then turned on stays stopped",
         {play, toggle, stop, toggle},
         {looped, "pause", "stop"}},
        {"music played once", {playOnce}, {"play 'background' once"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a fresh store and an empty record, so a case that ends with music off
        // cannot affect the next.
        StartRun();
        SoundManager& manager = LoadGameplay();
        for (const Step& step : c.steps) step(manager);
        EXPECT_EQ(MusicActions(), c.actions);
    }
}

TEST_F(SoundManagerSwitchTest, BothSwitchesAreReadBackFromAReopenedStoreAndApplied) {
    engine::test::PreferenceStoreTestFolder folder;
    engine::Preferences::Use(engine::PreferenceStore::OpenInFolder(folder.Path()));
    ASSERT_TRUE(Store().IsPersistent());
    SoundManager& first = LoadGameplay();
    first.ToggleMute();
    first.ToggleMusic();

    // Puts an in-memory store in place of the file store before the folder is opened again, and
    // clears the calls recorded for the first manager.
    StartRun();
    engine::Preferences::Use(engine::PreferenceStore::OpenInFolder(folder.Path()));
    SoundManager& manager = LoadGameplay();
    EXPECT_TRUE(manager.IsMuted());
    EXPECT_TRUE(manager.IsMusicOff());
    EXPECT_TRUE(Source().Mute());
    manager.PlayMusic(manager.background);
    EXPECT_TRUE(MusicActions().empty());
}

} // namespace
} // namespace QuillmereGames::test
