#include <gtest/gtest.h>

#include <vector>

#include "tests/field/DebugKeys.h"
#include "tests/screens/GameplayScreensDriver.h"

namespace screens::test {
namespace {

// The phases the game controller raises while it lives.
class PhaseLog {
public:
    PhaseLog() { GameManager::GameStateChanged.Subscribe(this, [this](GameState state) { phases.push_back(state); }); }
    ~PhaseLog() { GameManager::GameStateChanged.Unsubscribe(this); }
    int Count(GameState state) const {
        int n = 0;
        for (GameState s : phases) n += s == state;
        return n;
    }
    std::vector<GameState> phases;
};

float CountdownFill(const GameplayScreensDriver& d) {
    return d.harness.FindObject("ReviveCoverImg")->GetComponent<engine::UiImage>()->FillAmount();
}

// Lost, then the game-over panel's continue taken: the revive panel is up.
void ToTheRevivePanel(GameplayScreensDriver& d) {
    ASSERT_NO_FATAL_FAILURE(d.Play());
    ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
    ASSERT_TRUE(d.Press("ContinueBtn"));
    ASSERT_EQ(d.Phase(), GameState::Revive);
    EXPECT_FALSE(d.Shown("GameOverUI"));
    d.harness.StepSeconds(0.45);
    EXPECT_FALSE(d.Shown("ReviveUI")) << "half a second after the phase";
    ASSERT_TRUE(d.StepUntil([&] { return d.Shown("ReviveUI"); }, 6));
    EXPECT_GT(CountdownFill(d), 0.98f);
}

TEST(GameplayRevive, TheContinuePlaysTheStageOnWithTheFailedKnifeGivenBack) {
    GameplayScreensDriver d;
    ASSERT_NO_FATAL_FAILURE(ToTheRevivePanel(d));
    ASSERT_EQ(d.Game().KnifeCount(), 1);
    d.harness.StepSeconds(2);
    EXPECT_NEAR(CountdownFill(d), 0.5f, 0.05f) << "the ring empties over the 4 s";
    ASSERT_TRUE(d.Press("ReviveBtn"));
    EXPECT_EQ(d.Phase(), GameState::Playing);
    EXPECT_TRUE(d.Screens().IsWatchAdToContinue());
    EXPECT_EQ(d.Game().KnifeCount(), 2);
    EXPECT_EQ(d.Stage(), 1);
    EXPECT_FALSE(d.Shown("ReviveUI"));
    EXPECT_TRUE(d.Shown("GameplayUI"));
    d.harness.StepSeconds(4);
    EXPECT_EQ(d.Phase(), GameState::Playing) << "the ended countdown calls no game over";

    ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
    EXPECT_FALSE(d.Shown("ContinueBtn")) << "one continue per stage";
}

TEST(GameplayRevive, TheCountdownRunningOutEndsInAGameOverWithNoSecondOffer) {
    GameplayScreensDriver d;
    ASSERT_NO_FATAL_FAILURE(ToTheRevivePanel(d));
    PhaseLog log;
    const std::uint64_t shownAt = d.harness.FrameCount();
    ASSERT_TRUE(d.StepUntil([&] { return d.Phase() == GameState::GameOver; }, 5 * 60));
    EXPECT_NEAR((d.harness.FrameCount() - shownAt) / 60.0, 4, 0.05);
    EXPECT_FALSE(d.Shown("ReviveUI"));
    EXPECT_EQ(CountdownFill(d), 0);
    ASSERT_TRUE(d.StepUntil([&] { return d.Shown("RestartBtn"); }, 40));
    EXPECT_FALSE(d.Shown("ContinueBtn"));
    EXPECT_EQ(log.Count(GameState::GameOver), 1);
    ASSERT_TRUE(d.Press("RestartBtn"));
    EXPECT_TRUE(d.StepUntilNextLoadPlays(60));
}

TEST(GameplayRevive, SkipEndsInOneGameOverAndThePanelAgain) {
    GameplayScreensDriver d;
    ASSERT_NO_FATAL_FAILURE(ToTheRevivePanel(d));
    PhaseLog log;
    ASSERT_TRUE(d.Press("SkipBtn"));
    EXPECT_EQ(d.Phase(), GameState::GameOver);
    EXPECT_FALSE(d.Shown("ReviveUI"));
    d.harness.StepSeconds(0.55);
    EXPECT_TRUE(d.Shown("RestartBtn"));
    EXPECT_FALSE(d.Shown("ContinueBtn"));
    d.harness.StepSeconds(5);
    EXPECT_EQ(log.Count(GameState::GameOver), 1) << "the countdown saw the panel go and called nothing";
    EXPECT_FALSE(d.Screens().IsWatchAdToContinue());
}

// The revive shortcut while a knife waits opens the same panel over the HUD.
TEST(GameplayRevive, TheShortcutsReviveOffersTheSameWayOut) {
    field_test::DebugKeys debugKeys;
    GameplayScreensDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    d.harness.PressKey(engine::Key::O, d.harness.FrameCount() + 1);
    d.harness.Step();
    ASSERT_EQ(d.Phase(), GameState::Revive);
    ASSERT_TRUE(d.StepUntil([&] { return d.Shown("ReviveUI"); }, 40));
    ASSERT_TRUE(d.Press("ReviveBtn"));
    EXPECT_EQ(d.Phase(), GameState::Playing);
    EXPECT_EQ(d.Game().KnifeCount(), 2) << "no knife was lost, none is given";
    EXPECT_TRUE(d.ClearStage());
}

} // namespace
} // namespace screens::test
