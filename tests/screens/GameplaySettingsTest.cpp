/*
 * Runs the gameplay screen in the harness and checks the settings drawer and its two sound
 * switches. One test compares animator states and anchored positions before, during and after the
 * drawer is open. The other turns both switches, ends the driver and starts a second one on the
 * same preference folder, so the second run has to find the choices the first one stored.
 */
#include <gtest/gtest.h>

#include <memory>

#include "audio/SoundManager.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/UiAnimator.h"
#include "tests/engine/prefs/PreferenceStoreTestFolder.h"
#include "tests/screens/GameplayScreensDriver.h"

namespace screens::test {
namespace {

using QuillmereGames::SoundManager;

// Neither lookup is checked, so the name must belong to an object of the loaded scene that has a
// UiRect.
engine::Vec2 Place(const GameplayScreensDriver& d, const char* name) {
    return d.harness.FindObject(name)->GetComponent<engine::UiRect>()->AnchoredPosition();
}

TEST(GameplaySettings, TheSettingsDrawerTakesThePlaceOfTheServicesAndGivesItBack) {
    GameplayScreensDriver d;
    d.Start();
    const engine::Vec2 servicesShown = Place(d, "ServicesBtns");
    ASSERT_TRUE(d.Press("SettingBtn"));
    // The positions below are compared exactly, so both animations must have come to rest; 0.4 s
    // is 24 frames at 60 a second.
    d.harness.StepSeconds(0.4);
    EXPECT_EQ(d.Screens().servicesAnim->CurrentState(), d.Screens().servicesBtns_Hide.name);
    EXPECT_EQ(d.Screens().settingAnim->CurrentState(), d.Screens().settingBtns_Show.name);
    EXPECT_EQ(Place(d, "SettingBtns"), servicesShown);
    EXPECT_NE(Place(d, "ServicesBtns"), servicesShown);
    ASSERT_TRUE(d.Press("BackBtn"));
    d.harness.StepSeconds(0.4);
    EXPECT_EQ(d.Screens().servicesAnim->CurrentState(), d.Screens().servicesBtns_Show.name);
    EXPECT_EQ(d.Screens().settingAnim->CurrentState(), d.Screens().settingBtns_Hide.name);
    EXPECT_EQ(Place(d, "ServicesBtns"), servicesShown);
}

// Presses a switch: the stored switch turns at once, its look on the next frame.
void Switch(GameplayScreensDriver& d, const char* onLook, const char* offLook) {
    ASSERT_TRUE(d.Press(onLook)) << onLook;
    EXPECT_TRUE(d.Shown(offLook));
    EXPECT_FALSE(d.Shown(onLook));
}

TEST(GameplaySettings, TheSwitchesSurviveARestartOfTheProgram) {
    engine::test::PreferenceStoreTestFolder folder;
    {
        // The inner block destroys this driver before the second is built, which plays the part of
        // closing the program; the folder is declared outside it and stays.
        GameplayScreensDriver d;
        // Has to come before Start, because the scene takes up the stored switches as it loads.
        engine::Preferences::Use(engine::PreferenceStore::OpenInFolder(folder.Path()));
        d.Start();
        ASSERT_TRUE(d.Press("SettingBtn"));
        d.harness.StepSeconds(0.4);
        // An ASSERT inside Switch returns from Switch alone; the wrapper is what stops the test as
        // well.
        ASSERT_NO_FATAL_FAILURE(Switch(d, "SoundOnBtn", "SoundOffBtn"));
        ASSERT_NO_FATAL_FAILURE(Switch(d, "MusicOnBtn", "MusicOffBtn"));
        EXPECT_TRUE(SoundManager::Instance()->IsMuted());
        EXPECT_TRUE(SoundManager::Instance()->IsMusicOff());
    }
    GameplayScreensDriver d;
    engine::Preferences::Use(engine::PreferenceStore::OpenInFolder(folder.Path()));
    d.Start();
    // The drawer has not been opened yet in this run, so the buttons' own active flags are read.
    EXPECT_TRUE(d.harness.FindObject("SoundOffBtn")->ActiveSelf()) << "from the first frame";
    EXPECT_FALSE(d.harness.FindObject("SoundOnBtn")->ActiveSelf());
    EXPECT_TRUE(d.harness.FindObject("MusicOffBtn")->ActiveSelf());
    EXPECT_FALSE(d.harness.FindObject("MusicOnBtn")->ActiveSelf());
    EXPECT_TRUE(SoundManager::Instance()->AudioSource()->Mute());
    ASSERT_TRUE(d.Press("SettingBtn"));
    d.harness.StepSeconds(0.4);
    ASSERT_NO_FATAL_FAILURE(Switch(d, "SoundOffBtn", "SoundOnBtn"));
    ASSERT_NO_FATAL_FAILURE(Switch(d, "MusicOffBtn", "MusicOnBtn"));
    EXPECT_FALSE(SoundManager::Instance()->AudioSource()->Mute());
}

} // namespace
} // namespace screens::test
