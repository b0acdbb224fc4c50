/*
 * Plays one whole stage headless: from the title panel it presses play, throws as many knives as
 * the stage starts with, each once the path is clear, then expects the finish phase and prints the
 * log.
 */
#include <gtest/gtest.h>

#include "tests/scenes/GameplayDriver.h"

namespace scenes::test {
namespace {

TEST(GameplaySmoke, PlayThrowAndClear) {
    GameplayDriver d;
    d.Start();
    EXPECT_EQ(d.Phase(), GameState::Prepare);
    d.harness.Step(30);
    ASSERT_TRUE(d.Press("PlayBtn"));
    EXPECT_EQ(d.Phase(), GameState::Playing);
    int knives = d.Game().KnifeCount();
    EXPECT_GT(knives, 0);
    for (int i = 0; i < knives; ++i) {
        ASSERT_TRUE(d.StepUntilClear()) << i << " phase " << int(d.Phase());
        d.Throw();
    }
    EXPECT_TRUE(d.StepUntil([&] { return d.Phase() == GameState::FinishState; }));
    for (auto& line : d.harness.LogLines()) std::printf("log: %s\n", line.text.c_str());
}

} // namespace
} // namespace scenes::test
