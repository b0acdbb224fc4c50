/*
 * Feeds key presses to the gameplay and shop scenes through the headless harness and checks what
 * they change: knives left, the stored mute, the settings drawer and the active scene. A press is
 * booked for a coming frame and takes effect only when that frame is stepped. The fixture serves
 * the tests that stay in gameplay, while the shop tests use a driver with both scenes registered.
 */
#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "engine/core/Scenes.h"
#include "engine/ui/UiAnimator.h"
#include "screens/KeyboardShortcuts.h"
#include "screens/UIManager.h"
#include "tests/scenes/ShopDriver.h"

namespace scenes::test {
namespace {

using engine::Key;

// Three knives on a turning target.
struct KeyboardShortcutsTest : ::testing::Test {
    GameplayDriver d{[](GameManager& game) { game.stages = GameplayDriver::Catalogue({GameplayDriver::Stages(1, 100, 3, 120)}); }};
    void Press(Key key) {
        // The key is booked for the very next frame, which the single step then runs, so its
        // effect can be checked as soon as this returns.
        d.harness.PressKey(key, d.harness.FrameCount() + 1);
        d.harness.Step();
    }
    void StartPlay() {
        d.Start();
        ASSERT_TRUE(d.Press("PlayBtn"));
        ASSERT_TRUE(d.StepUntilReady());
    }
};

TEST_F(KeyboardShortcutsTest, EveryThrowKeyThrowsOnceAsATapDoesBehindTheSameLock) {
    StartPlay();
    // One knife for each key: the count goes 3, 2, 1, 0, and the last throw leads to the finished
    // stage awaited at the end.
    int expected = 3;
    for (Key key : {Key::Space, Key::Enter, Key::Up}) {
        SCOPED_TRACE(static_cast<int>(key));
        ASSERT_TRUE(d.StepUntilClear());
        Press(key);
        EXPECT_EQ(d.Game().KnifeCount(), --expected);
        EXPECT_TRUE(d.Game().TouchLocked());
        // Pressed on the frame right after the throw, while the lock is still on, so the count has
        // to stay put.
        Press(key);
        EXPECT_EQ(d.Game().KnifeCount(), expected) << "the knife in flight takes no second throw";
    }
    EXPECT_TRUE(d.StepUntil([&] { return d.Phase() == GameState::FinishState; }, 60));
}

TEST_F(KeyboardShortcutsTest, TheControllersAThrowsAndThePreparationsLockHoldsIt) {
    d.Start();
    ASSERT_TRUE(d.Press("PlayBtn"));
    ASSERT_TRUE(d.Game().TouchLocked());
    Press(Key::ControllerA);
    EXPECT_EQ(d.Game().KnifeCount(), 3) << "taps and keys are locked for the first second";
    ASSERT_TRUE(d.StepUntilReady());
    Press(Key::ControllerA);
    EXPECT_EQ(d.Game().KnifeCount(), 2);
}

TEST_F(KeyboardShortcutsTest, MSwitchesTheStoredMuteBothWays) {
    d.Start();
    // Reads the preference afresh at each call; the checks pair it with the sound manager's live
    // state, so the two can't drift apart unnoticed.
    auto stored = [&] { return d.harness.Preferences().GetInt("MutePreference", 0); };
    Press(Key::M);
    EXPECT_EQ(stored(), 1);
    EXPECT_TRUE(QuillmereGames::SoundManager::Instance()->IsMuted());
    Press(Key::M);
    EXPECT_EQ(stored(), 0);
    EXPECT_FALSE(QuillmereGames::SoundManager::Instance()->IsMuted());
}

TEST_F(KeyboardShortcutsTest, EscapeClosesTheSettingsDrawerAndNothingElseOnTheTitlePanel) {
    d.Start();
    d.harness.Step(70);
    ASSERT_TRUE(d.Press("SettingBtn"));
    UIManager& screens = *UIManager::Instance();
    ASSERT_EQ(screens.settingAnim->CurrentState(), screens.settingBtns_Show.name);
    Press(Key::Escape);
    EXPECT_EQ(screens.settingAnim->CurrentState(), screens.settingBtns_Hide.name);
    // The services buttons have an animator of their own, and its unchanged state shows that
    // Escape reached only the drawer.
    EXPECT_EQ(screens.servicesAnim->CurrentState(), screens.servicesBtns_Show.name);
    Press(Key::Escape);
    EXPECT_EQ(screens.servicesAnim->CurrentState(), screens.servicesBtns_Show.name) << "a closed drawer stays closed";
    EXPECT_EQ(d.Phase(), GameState::Prepare);
}

// The shop (CharacterScene) beside the gameplay scene, as the program registers them.
TEST(KeyboardShortcutsShop, OneSurvivesTheLoadsAndEscapeLeavesTheShopForGameplay) {
    ShopDriver shop;
    shop.game.Start();
    KeyboardShortcuts* first = KeyboardShortcuts::Instance();
    ASSERT_TRUE(first);
    ASSERT_TRUE(shop.game.Press("CharacterBtn"));
    ASSERT_TRUE(shop.game.StepUntil([] { return engine::Scenes::ActiveName() == CharacterScene::kName; }, 60));
    EXPECT_EQ(KeyboardShortcuts::Instance(), first);
    shop.game.harness.PressKey(Key::Escape, shop.game.harness.FrameCount() + 1);
    shop.game.harness.Step();
    EXPECT_EQ(engine::Scenes::ActiveName(), GameplayScene::kName);
    // The scene has already changed after one step; this second one gives the new load's extra
    // instance time to remove itself before the count.
    shop.game.harness.Step();
    EXPECT_EQ(KeyboardShortcuts::Instance(), first) << "the newcomers of the loads removed themselves";
    // The instance pointer alone would not reveal a leftover duplicate, so the whole runtime is
    // searched.
    std::vector<KeyboardShortcuts*> all;
    shop.game.harness.GetRuntime().FindAllOfType(all);
    EXPECT_EQ(all.size(), 1u);
}

TEST(KeyboardShortcutsShop, AControllersBLeavesTheShopTheProgramStartedIn) {
    ShopDriver shop;
    // The shop is opened directly, with no gameplay scene before it, so leaving can't depend on a
    // scene to go back to.
    shop.Open();
    shop.game.harness.PressKey(Key::ControllerB, shop.game.harness.FrameCount() + 1);
    shop.game.harness.Step();
    EXPECT_EQ(engine::Scenes::ActiveName(), GameplayScene::kName);
}

} // namespace
} // namespace scenes::test
