#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "economy/CoinManager.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/UiAnimator.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "screens/MenuFocus.h"
#include "screens/PauseMenu.h"
#include "tests/scenes/ShopDriver.h"
#include "tests/screens/GameplayScreensDriver.h"

namespace screens::test {
namespace {

using engine::Key;

// Queues the key for the frame that the step below runs, so its effect is there on return.
void PressKey(scenes::test::GameplayDriver& d, Key key) {
    d.harness.PressKey(key, d.harness.FrameCount() + 1);
    d.harness.Step();
}

bool RingShown(const scenes::test::GameplayDriver& d) { return d.harness.FindObject("FocusRing")->ActiveInHierarchy(); }

// Uses the centre in canvas space, which lets objects under different parents be compared.
engine::Vec2 CentreOf(const scenes::test::GameplayDriver& d, const char* name) {
    return d.harness.FindObject(name)->GetComponent<engine::UiRect>()->CanvasRect().Center();
}

class MenuFocusKeys : public ::testing::TestWithParam<Key> {};

// Each panel's main button, pressed by the key: play, the revive offer's continue, restart.
TEST_P(MenuFocusKeys, PressThePanelsMainButton) {
    GameplayScreensDriver d;
    d.Start();
    d.harness.Step(2);
    PressKey(d, GetParam());
    EXPECT_EQ(d.Phase(), GameState::Playing) << "play";
    // The helper's ASSERTs end only the helper; without the wrapper the test would go on pressing
    // keys in the wrong phase.
    ASSERT_NO_FATAL_FAILURE(d.LoseToTheOffer());
    PressKey(d, GetParam());
    EXPECT_EQ(d.Phase(), GameState::Playing) << "continued";
    EXPECT_EQ(d.Game().KnifeCount(), 2) << "with the knife given back, and nothing thrown";
    // After one continue there is no second offer to decline: no key is pressed between this loss
    // and the restart button.
    d.Lose();
    ASSERT_TRUE(d.StepUntil([&] { return d.Shown("RestartBtn"); }, 60));
    PressKey(d, GetParam());
    EXPECT_TRUE(d.StepUntilNextLoadPlays(60)) << "restarted";
}

// The suffixes must be unique within the suite. Any key other than Space and Enter is named
// ControllerA, so another key in the list below needs its own branch here.
std::string KeyName(const ::testing::TestParamInfo<Key>& info) {
    return info.param == Key::Space ? "Space" : info.param == Key::Enter ? "Enter" : "ControllerA";
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuFocusKeys, ::testing::Values(Key::Space, Key::Enter, Key::ControllerA), KeyName);

// The arrows move a focus the ring shows, over the button it is on; a tap puts the ring
// away; Space presses the focused button.
TEST(MenuFocus, ArrowsMoveAVisibleFocusAmongTheButtons) {
    GameplayScreensDriver d;
    d.Start();
    d.harness.Step(2);
    MenuFocus& focus = *MenuFocus::Instance();
    EXPECT_EQ(focus.Focused()->Object().Name(), "PlayBtn");
    EXPECT_FALSE(RingShown(d)) << "not before a key is used";
    PressKey(d, Key::Down);
    EXPECT_EQ(focus.Focused()->Object().Name(), "DailyChallengeBtn") << "today's challenge, under play";
    PressKey(d, Key::Down);
    EXPECT_EQ(focus.Focused()->Object().Name(), "CharacterBtn") << "the middle of the row";
    EXPECT_TRUE(RingShown(d));
    PressKey(d, Key::Right);
    EXPECT_EQ(focus.Focused()->Object().Name(), "RecordsBtn");
    d.harness.Step();
    EXPECT_EQ(CentreOf(d, "FocusRing"), CentreOf(d, "RecordsBtn")) << "the ring is over it";
    PressKey(d, Key::Right);
    EXPECT_EQ(focus.Focused()->Object().Name(), "RecordsBtn") << "nothing further that way";
    PressKey(d, Key::Up);
    EXPECT_EQ(focus.Focused()->Object().Name(), "DailyChallengeBtn");
    PressKey(d, Key::Up);
    EXPECT_EQ(focus.Focused()->Object().Name(), "PlayBtn");
    d.TapAt({20, 20});  // a tap on no button
    EXPECT_FALSE(RingShown(d));
    PressKey(d, Key::Down);
    PressKey(d, Key::Down);
    PressKey(d, Key::Left);
    PressKey(d, Key::Space);
    UIManager& screens = *UIManager::Instance();
    EXPECT_EQ(screens.settingAnim->CurrentState(), screens.settingBtns_Show.name) << "Space pressed settings";
    EXPECT_EQ(d.Phase(), GameState::Prepare);
}

// Escape or B declines the revive offer.
TEST(MenuFocus, EscapeDeclinesTheReviveOffer) {
    for (Key key : {Key::Escape, Key::ControllerB}) {
        // Built anew for each key, since declining the offer ends the game.
        GameplayScreensDriver d;
        ASSERT_NO_FATAL_FAILURE(d.Play());
        ASSERT_NO_FATAL_FAILURE(d.LoseToTheOffer());
        PressKey(d, key);
        EXPECT_EQ(d.Phase(), GameState::GameOver);
        EXPECT_TRUE(d.StepUntil([&] { return d.Shown("RestartBtn"); }, 2));
    }
}

// In the shop the main button is the unlock the wallet can pay, else select.
TEST(MenuFocus, SpaceBuysOrSelectsInTheShop) {
    scenes::test::ShopDriver d;
    // Written before the shop opens, so that the wallet can pay for the entry when the key is
    // pressed.
    engine::Preferences::Current().SetInt("QUILLMERE_COINS", 100000);
    d.Open();
    d.TapEntry(3);
    PressKey(d.game, Key::Space);
    EXPECT_TRUE(d.Info(3).IsUnlocked()) << "bought";
    // The same key now does something else: the purchase has made select the main button of the
    // entry.
    PressKey(d.game, Key::Space);
    d.game.harness.Step();
    EXPECT_EQ(engine::Preferences::Current().GetInt("QUILLMERE_CURRENT_CHARACTER", 0), 3) << "then selected";
}

// The pause panel by keys alone: the focus starts on resume, and the Enter that presses it
// is used up there (the knife waiting in play is not thrown with it); Tab and Shift+Tab go
// round the two buttons, Down reaches restart and Enter presses it.
TEST(MenuFocus, ThePausePanelIsWorkedWithKeysAlone) {
    GameplayScreensDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    MenuFocus& focus = *MenuFocus::Instance();
    PressKey(d, Key::Escape);
    ASSERT_TRUE(d.Shown("PauseUI"));
    EXPECT_EQ(focus.Focused()->Object().Name(), "ResumeBtn");
    PressKey(d, Key::Enter);
    EXPECT_FALSE(PauseMenu::Instance()->IsPaused());
    d.harness.Step(10);
    EXPECT_EQ(d.Game().KnifeCount(), 2) << "resumed, nothing thrown";
    PressKey(d, Key::Escape);
    EXPECT_EQ(focus.Focused()->Object().Name(), "ResumeBtn");
    for (auto [key, name] : {std::pair{Key::Tab, "PauseRestartBtn"}, std::pair{Key::Tab, "ResumeBtn"},
                             std::pair{Key::BackTab, "PauseRestartBtn"}, std::pair{Key::Up, "ResumeBtn"},
                             std::pair{Key::Down, "PauseRestartBtn"}}) {
        PressKey(d, key);
        EXPECT_EQ(focus.Focused()->Object().Name(), name);
    }
    EXPECT_TRUE(RingShown(d));
    PressKey(d, Key::Enter);
    EXPECT_EQ(d.Game().KnifeCount(), 2) << "nothing thrown";
    EXPECT_TRUE(d.StepUntilNextLoadPlays(120)) << "restarted";
}

// Opening the settings by keys moves the focus into the drawer's row, to the switch that
// comes in nearest where the settings button was (of two as near, the first); a switch
// pressed there keeps the focus on its other look, not back on play.
TEST(MenuFocus, TheFocusStaysWhereThePlayerLeftIt) {
    GameplayScreensDriver d;
    d.Start();
    d.harness.Step(2);
    MenuFocus& focus = *MenuFocus::Instance();
    PressKey(d, Key::Down);
    PressKey(d, Key::Down);
    ASSERT_EQ(focus.Focused()->Object().Name(), "CharacterBtn") << "the middle of the row";
    PressKey(d, Key::Left);
    ASSERT_EQ(focus.Focused()->Object().Name(), "SettingBtn");
    const float settingX = CentreOf(d, "SettingBtn").x;
    PressKey(d, Key::Space);
    d.harness.StepSeconds(0.5f);
    EXPECT_EQ(focus.Focused()->Object().Name(), "SoundOnBtn");
    EXPECT_LE(std::abs(CentreOf(d, "SoundOnBtn").x - settingX), std::abs(CentreOf(d, "MusicOnBtn").x - settingX))
        << "the nearest to its place";
    PressKey(d, Key::Enter);
    d.harness.Step();
    EXPECT_EQ(focus.Focused()->Object().Name(), "SoundOffBtn");
    PressKey(d, Key::Tab);
    EXPECT_EQ(focus.Focused()->Object().Name(), "MusicOnBtn");
}

// The records open by keys as by a tap, and their tabs, pages and back take keys too.
TEST(MenuFocus, TheRecordsAreReachedAndLeftByKeys) {
    GameplayScreensDriver d;
    d.Start();
    d.harness.Step(2);
    MenuFocus& focus = *MenuFocus::Instance();
    PressKey(d, Key::Down);
    PressKey(d, Key::Right);
    ASSERT_EQ(focus.Focused()->Object().Name(), "RecordsBtn");
    PressKey(d, Key::Enter);
    d.harness.Step();
    EXPECT_TRUE(d.Shown("RecordsPanel"));
    bool reachedStats = false, reachedBack = false;
    for (int i = 0; i < 8; ++i) {
        PressKey(d, Key::Tab);
        reachedStats |= focus.Focused()->Object().Name() == "StatsTab";
        reachedBack |= focus.Focused()->Object().Name() == "RecordsBackBtn";
        EXPECT_TRUE(focus.Focused()->Object().ActiveInHierarchy()) << "only the records' own buttons";
    }
    EXPECT_TRUE(reachedStats);
    ASSERT_TRUE(reachedBack);
    while (focus.Focused()->Object().Name() != "RecordsBackBtn") PressKey(d, Key::Tab);
    PressKey(d, Key::Enter);
    d.harness.Step();
    EXPECT_FALSE(d.Shown("RecordsPanel"));
    EXPECT_TRUE(d.Shown("PlayBtn"));
}

} // namespace
} // namespace screens::test
