#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/Preferences.h"
#include "tests/engine/prefs/CountingPreferenceStore.h"
#include "tests/scenes/GameplayDriver.h"

namespace scenes::test {
namespace {

// The screens poll the wallet, the daily reward and the sound switches every frame; a frame
// in which nothing was written asks the store nothing, on the title panel and in play.
TEST(GameplayStoreReads, FramesThatWriteNothingAskTheStoreNothing) {
    GameplayDriver d([](GameManager& game) { game.stages = GameplayDriver::Catalogue({GameplayDriver::Stages(1, 100, 3, 90)}); });
    auto owned = std::make_unique<engine::test::CountingPreferenceStore>();
    engine::test::CountingPreferenceStore& store = *owned;
    engine::Preferences::Use(std::move(owned));
    d.Start();
    d.harness.Step(5);
    store.reads = store.writes = 0;
    d.harness.Step(60);
    EXPECT_EQ(store.reads, 0) << "on the title panel";
    ASSERT_TRUE(d.Press("PlayBtn"));
    d.harness.Step(5);
    store.reads = store.writes = 0;
    d.harness.Step(60);
    EXPECT_EQ(store.reads, 0) << "in play";
    EXPECT_EQ(store.writes, 0);
    ASSERT_TRUE(d.ClearStage());
    ASSERT_TRUE(d.StepUntilNextLoadPlays());
    EXPECT_GT(store.writes, 0) << "a cleared stage is saved";
    d.harness.Step(5);
    store.reads = 0;
    d.harness.Step(60);
    EXPECT_EQ(store.reads, 0) << "in the next stage";
}

} // namespace
} // namespace scenes::test
