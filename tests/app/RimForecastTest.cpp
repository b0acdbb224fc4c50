#include <gtest/gtest.h>

#include <vector>

#include "app/RimForecast.h"
#include "game/BossBehaviour.h"
#include "tests/scenes/GameplayDriver.h"

namespace app::test {
namespace {

using scenes::test::GameplayDriver;

struct RimCase {
    const char* name;
    BossBehaviour behaviour;
    int obstacles;
    bool slides;
};

// The model player's eye on a still boss's rim, frame by frame for twelve seconds (a whole
// turn of any slide): what it forecasts for a moment ahead is what the rim shows when that
// moment comes, but for a frame at the edge of an object, and on a sliding rim it sees an
// obstacle coming into the knife's lane before it is there. A rim that does not slide
// forecasts what it shows now. Turned round a whole turn, the eye never takes for clear a
// path that the throw's rays find blocked, and finds the rim's objects in its way.
TEST(RimForecast, ForeseesSlidingObstaclesAsTheyComeAndNothingElse) {
    const RimCase cases[] = {
        {"sliding obstacles", BossBehaviour::SlidingRim, 3, true},
        {"a gap that moves", BossBehaviour::MovingGap, 0, true},
        {"a shield", BossBehaviour::ShieldedArc, 1, false},
    };
    constexpr float kAhead = 0.3f;
    constexpr int kAheadFrames = 18;  // at 60 frames a second
    constexpr int kFrames = 720;
    for (const RimCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameplayDriver d([&c](GameManager& game) {
            BossStateConfig boss = GameplayDriver::Boss(1, 3);
            boss.Behaviour = c.behaviour;
            boss.ObstacleNumber = c.obstacles;
            game.stages = GameplayDriver::Catalogue({GameplayDriver::Stages(1, 100, 1)}, {boss});
            game.testingBossState = 1;
        });
        d.Start();
        d.harness.Step(4);
        ASSERT_TRUE(d.Press("PlayBtn"));
        ASSERT_TRUE(d.StepUntilReady());
        RimForecast eye;
        std::vector<bool> now, ahead;
        for (int frame = 0; frame < kFrames; ++frame) {
            eye.Watch(d.Game());
            now.push_back(eye.ClearAfter(d.Game(), 0));
            ahead.push_back(eye.ClearAfter(d.Game(), kAhead));
            d.harness.Step();
        }
        ASSERT_EQ(d.Phase(), GameState::Playing);
        EXPECT_EQ(eye.SeenSpeed(), 0) << "a still target";
        int wrong = 0, foreseen = 0, changes = 0;
        for (int frame = 0; frame + kAheadFrames < kFrames; ++frame) {
            wrong += ahead[frame] != now[frame + kAheadFrames];
            foreseen += now[frame] && !ahead[frame];
            changes += now[frame] != now[frame + 1];
        }
        EXPECT_LE(wrong, changes) << "a frame at most at each edge";
        if (c.slides) {
            EXPECT_GE(changes, 2) << "objects came into the lane and left it";
            EXPECT_GE(foreseen, kAheadFrames - 1) << "an obstacle seen coming before it is in the lane";
        } else {
            EXPECT_EQ(changes, 0);
            EXPECT_EQ(ahead, now);
        }
        engine::SceneObject& target = d.Target();
        int blocked = 0;
        for (int step = 0; step < 72; ++step) {
            engine::Vec3 turn = target.EulerAngles();
            turn.z += 5;
            target.SetEulerAngles(turn);
            const bool clear = eye.ClearAfter(d.Game(), 0);
            EXPECT_TRUE(!clear || d.Game().CurrentKnife()->WouldStick()) << "turned " << 5 * (step + 1);
            blocked += !clear;
        }
        EXPECT_GE(blocked, 72 / 16) << "at least one rim place's worth blocked";
    }
}

} // namespace
} // namespace app::test
