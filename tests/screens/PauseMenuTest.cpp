/*
 * Drives the pause menu through whole frames of a headless game, by keys and by on-screen buttons,
 * and checks what a player would notice: which objects show, whether game time moves, how many
 * knives are left. The fixture begins each of its tests in running play, and the one test outside
 * it stays on the title panel. A key is queued for the coming frame and that frame is then
 * stepped, so each check sees its effect. The time scale is global, which is why most tests also
 * check that it is back at 1 once the pause ends.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "screens/PauseMenu.h"
#include "tests/scenes/GameplayDriver.h"

namespace scenes::test {
namespace {

using engine::Key;

// A turning target with three knives, play begun, the first knife waiting to be thrown.
struct PauseMenuTest : ::testing::Test {
    GameplayDriver d{[](GameManager& game) { game.stages = GameplayDriver::Catalogue({GameplayDriver::Stages(1, 100, 3, 120)}); }};
    // A fatal failure here makes gtest skip the test body, so the tests can count on play with a
    // knife ready.
    void SetUp() override {
        d.Start();
        ASSERT_TRUE(d.Press("PlayBtn"));
        ASSERT_TRUE(d.StepUntilReady());
    }
    // This hides the enum's name inside the fixture's tests: Key::Escape still finds the enum, as
    // a lookup before :: passes over functions, but a variable's type has to be spelled
    // engine::Key.
    void Key(engine::Key key) {
        d.harness.PressKey(key, d.harness.FrameCount() + 1);
        d.harness.Step();
    }
    // An object that is not in the scene counts as not shown, like an inactive one.
    bool Shown(const char* name) const {
        engine::SceneObject* object = d.harness.FindObject(name);
        return object && object->ActiveInHierarchy();
    }
    bool Paused() const { return PauseMenu::Instance()->IsPaused(); }
    // The overlay is up and game time stands still over a second of frames.
    void ExpectHeld() {
        EXPECT_TRUE(Shown("PauseUI"));
        EXPECT_FALSE(Shown("PauseBtn"));
        const float before = engine::Time::SinceStart();
        // The scale is read only after these frames, so one set back to 1 on the way fails as
        // well.
        d.harness.Step(60);
        EXPECT_EQ(engine::Time::SinceStart(), before);
        EXPECT_EQ(engine::Time::TimeScale(), 0);
    }
};

TEST_F(PauseMenuTest, EscapeHoldsTheGameBehindTheOverlayAndEscapeGivesItBack) {
    EXPECT_TRUE(Shown("PauseBtn")) << "the way in for a touch screen while a game plays";
    EXPECT_FALSE(Shown("PauseUI"));
    Key(Key::Escape);
    ExpectHeld();
    d.Throw();
    // Frames for a wrongly accepted throw to show in the count, which must stay at 3.
    d.harness.Step(10);
    EXPECT_EQ(d.Game().KnifeCount(), 3) << "a tap on the overlay does not throw";
    EXPECT_EQ(d.Phase(), GameState::Playing);
    Key(Key::Escape);
    EXPECT_FALSE(Shown("PauseUI"));
    EXPECT_TRUE(Shown("PauseBtn"));
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    const float resumedAt = engine::Time::SinceStart();
    d.harness.Step(6);
    EXPECT_GT(engine::Time::SinceStart(), resumedAt);
    d.Throw();
    EXPECT_EQ(d.Game().KnifeCount(), 2) << "play goes on where it stopped";
}

TEST_F(PauseMenuTest, TheButtonsAndTheControllerPauseAndResume) {
    ASSERT_TRUE(d.Press("PauseBtn"));
    ExpectHeld();
    ASSERT_TRUE(d.Press("ResumeBtn"));
    EXPECT_FALSE(Paused());
    for (engine::Key toggle : {Key::ControllerStart, Key::P}) {
        Key(toggle);
        ExpectHeld();
        Key(toggle);
        EXPECT_FALSE(Paused());
    }
    Key(Key::ControllerB);
    EXPECT_TRUE(Paused());
    Key(Key::ControllerB);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

// What the desktop backend does when the window loses the focus: the key in that frame,
// and time held by the background pause until the focus comes back.
TEST_F(PauseMenuTest, LosingTheFocusPausesAndTheOverlayStaysOnceTheFocusIsBack) {
    Key(Key::FocusLost);
    ExpectHeld();
    engine::Time::SetTimeScale(1);  // the background pause giving its scale back
    // The overlay has to bring the scale back to 0 within these frames, against the 1 just set.
    d.harness.Step(30);
    EXPECT_TRUE(Shown("PauseUI"));
    EXPECT_EQ(engine::Time::TimeScale(), 0) << "still held until the player resumes";
    ASSERT_TRUE(d.Press("ResumeBtn"));
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(PauseMenuTest, RestartGivesTheStageUpAndPlaysAgainFromTheCheckpoint) {
    ASSERT_TRUE(d.ClearStage());
    ASSERT_TRUE(d.StepUntilNextLoadPlays());
    ASSERT_EQ(d.Stage(), 2);
    ASSERT_TRUE(d.StepUntilReady());
    Key(Key::Escape);
    ASSERT_TRUE(d.Press("PauseRestartBtn"));
    // Time must run again as soon as restart is pressed, before the next load.
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    ASSERT_TRUE(d.StepUntilNextLoadPlays(60));
    EXPECT_EQ(d.Stage(), 1);
    EXPECT_EQ(d.Game().KnifeCount(), 3);
    EXPECT_FALSE(Shown("PauseUI"));
    EXPECT_FALSE(Paused());
    EXPECT_EQ(d.harness.AdsCalls().empty(), false) << "a loss asks for an interstitial through its gate";
}

TEST(PauseMenu, OutsidePlayNothingPauses) {
    GameplayDriver d;
    d.Start();
    d.harness.Step(5);
    for (Key key : {Key::Escape, Key::ControllerStart, Key::FocusLost}) {
        d.harness.PressKey(key, d.harness.FrameCount() + 1);
        d.harness.Step();
        EXPECT_FALSE(PauseMenu::Instance()->IsPaused());
    }
    EXPECT_FALSE(d.harness.FindObject("PauseUI")->ActiveInHierarchy());
    EXPECT_FALSE(d.harness.FindObject("PauseBtn")->ActiveInHierarchy()) << "the title panel";
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // Play still starts after the three ignored keys, so none of them left a pause pending.
    ASSERT_TRUE(d.Press("PlayBtn"));
    EXPECT_EQ(d.Phase(), GameState::Playing);
}

} // namespace
} // namespace scenes::test
