#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "field/DynamicKnifeController.h"
#include "tests/field/FieldScene.h"

using engine::BodyType;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace field_test {
namespace {

constexpr float kDegreesPerRadian = 57.2957795f;

class DynamicKnifeControllerTest : public FieldTest {
protected:
    bool Lost() const { return !phases.empty() && phases.back() == GameState::GameOver; }
    // Runs frames until the phase is GameOver; how many it took, or -1 after `limit`.
    int FramesUntilLost(int limit) {
        for (int i = 0; i < limit; ++i) {
            if (Lost()) return i;
            Step();
        }
        return Lost() ? limit : -1;
    }
    // A knife hanging from the rim's lowest point, shifted sideways by x.
    SceneObject& BlockerAt(float x, const char* templateName = "StaticKnifeTemplate") {
        return Rider(templateName, {x, kTargetAt.y - kRadius}, 180);
    }
};

struct BlockCase {
    const char* what;
    float x;  // where the blocker hangs, beside the knife's path (width 0.31 about x = 0)
    const char* templateName;
    bool fails;
};

class ThrowOutcomeTest : public DynamicKnifeControllerTest, public ::testing::WithParamInterface<BlockCase> {};

// Either edge of the knife, or its centre, meeting a stuck knife or an obstacle fails the
// throw; a blocker just clear of both edges does not.
TEST_P(ThrowOutcomeTest, TheRaysAtTheTapDecide) {
    const BlockCase& c = GetParam();
    Stage stage;
    stage.knives = 2;
    Load(stage);
    BlockerAt(c.x, c.templateName);
    Play();
    DynamicKnifeController& knife = *Game().CurrentKnife();
    EXPECT_EQ(knife.WouldStick(), !c.fails);
    Throw();
    if (c.fails) {
        EXPECT_EQ(knife.Object().Parent(), nullptr);
        EXPECT_EQ(knife.rigid->Type(), BodyType::Dynamic);
        EXPECT_GE(FramesUntilLost(120), 0);
    } else {
        EXPECT_EQ(knife.Object().Parent(), &Target());
        EXPECT_FALSE(Lost());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Blockers, ThrowOutcomeTest,
    ::testing::Values(BlockCase{"left edge", -0.30f, "StaticKnifeTemplate", true},
                      BlockCase{"right edge", 0.30f, "StaticKnifeTemplate", true},
                      BlockCase{"centre", 0, "StaticKnifeTemplate", true},
                      BlockCase{"obstacle", 0, "ObstacleTemplate", true},
                      BlockCase{"clear on the left", -0.33f, "StaticKnifeTemplate", false},
                      BlockCase{"clear on the right", 0.33f, "StaticKnifeTemplate", false},
                      BlockCase{"coin", 0, "CoinTemplate", false}),
    [](const ::testing::TestParamInfo<BlockCase>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

// The knife's tip stops at the rim; then it sits on the rim straight below the centre,
// rides the target and the next knife comes up.
TEST_F(DynamicKnifeControllerTest, AHitKnifeSticksAndTurnsWithTheTarget) {
    Stage stage;
    stage.knives = 2;
    stage.speed = 90;
    Load(stage);
    Play();
    DynamicKnifeController& knife = *Game().CurrentKnife();
    ASSERT_EQ(knife.Object().Position(), Vec3(Game().KnifePosition()));
    Tap();
    float tipAtStop = 0;
    for (int i = 0; i < 5 && !knife.Object().Parent(); ++i) {
        tipAtStop = knife.Object().Position().y + kKnifeSize.y / 2;
        Step();
    }
    ASSERT_EQ(knife.Object().Parent(), &Target());
    EXPECT_NEAR(tipAtStop, kTargetAt.y - kRadius, 1e-3f);
    EXPECT_NEAR(Vec2::Distance(knife.Object().Position().xy(), kTargetAt - Vec2{0, kRadius}), 0, 1e-5f);
    EXPECT_EQ(knife.Object().Position().z, 0);
    EXPECT_EQ(knife.rigid->Type(), BodyType::Static);
    EXPECT_EQ(knife.forceUp, knife.normalKnifeForceUp);
    EXPECT_EQ(knife.torque, knife.normalKnifeTorque);
    EXPECT_EQ(Game().CurrentKnife(), &Knife(0));

    const float seatedAt = Target().EulerAngles().z;
    Step(30);
    const float turned = std::remainder(Target().EulerAngles().z - seatedAt, 360.0f);
    ASSERT_GT(std::fabs(turned), 20);
    Vec2 expected = kTargetAt + Vec2{0, -kRadius}.Rotated(turned);
    EXPECT_NEAR(Vec2::Distance(knife.Object().Position().xy(), expected), 0, 1e-3f);
}

// The outcome is fixed at the tap: a blocker that turns away during the flight still fails
// the throw, and one that turns into the path does not stop it.
TEST_F(DynamicKnifeControllerTest, TheOutcomeIsFixedAtTheTap) {
    Stage stage;
    stage.knives = 3;
    Load(stage);
    SceneObject& blocker = BlockerAt(0);
    Play();
    DynamicKnifeController& first = *Game().CurrentKnife();
    Tap();
    blocker.SetPosition({2, -3, 0});
    Step(5);
    EXPECT_EQ(first.Object().Parent(), nullptr);
    EXPECT_EQ(first.rigid->Type(), BodyType::Dynamic);

    ASSERT_GE(FramesUntilLost(120), 0);
    Game().SetContinueGame();
    Step(5);
    ASSERT_EQ(Game().CurrentKnife(), &first);
    Tap();
    blocker.SetPosition({0, kTargetAt.y - kRadius, 0});
    Step(5);
    EXPECT_EQ(first.Object().Parent(), &Target());
}

// A failed knife drops spinning with its collider off; the stage is lost only once it is a
// tenth of the screen below the view, within a second; it is then back where it was made.
TEST_F(DynamicKnifeControllerTest, AFailedKnifeFallsOutOfViewThenTheStageIsLost) {
    Stage stage;
    stage.knives = 2;
    Load(stage);
    BlockerAt(0);
    Play();
    DynamicKnifeController& knife = *Game().CurrentKnife();
    const Vec2 spawn = knife.originalPos;
    EXPECT_LT(spawn.y, -5);
    Throw();
    ASSERT_EQ(knife.rigid->Type(), BodyType::Dynamic);
    EXPECT_FALSE(knife.boxCollider->Enabled());
    EXPECT_NEAR(knife.rigid->AngularVelocity(), 10 * kDegreesPerRadian, 1);
    float lastSeen = 0;
    int frames = 0;
    for (; !Lost() && frames < 120; ++frames) {
        lastSeen = knife.Object().Position().y;
        Step();
    }
    ASSERT_TRUE(Lost());
    EXPECT_LT(frames * kDt, 1.0f);
    EXPECT_LT(lastSeen, -5);  // below the bottom edge already, but not yet a tenth beyond
    EXPECT_GT(lastSeen, -6);
    EXPECT_FALSE(knife.Object().ActiveSelf());
    EXPECT_EQ(knife.Object().Position().xy(), spawn);
    EXPECT_EQ(knife.Object().EulerAngles(), Vec3{});
    EXPECT_EQ(knife.rigid->Type(), BodyType::Static);
    EXPECT_TRUE(knife.boxCollider->Enabled());
}

// With nothing above the knife, the throw flies up out of view and is lost.
TEST_F(DynamicKnifeControllerTest, AThrowThatMeetsNothingFliesOutOfViewAndFails) {
    Load(Stage{});
    Target().SetPosition({3.6f, kTargetAt.y, 0});
    Play();
    DynamicKnifeController& knife = *Game().CurrentKnife();
    Tap();
    float highest = knife.Object().Position().y;
    for (int i = 0; i < 30 && !Lost(); ++i) {
        highest = std::max(highest, knife.Object().Position().y);
        Step();
    }
    EXPECT_TRUE(Lost());
    EXPECT_GE(highest - kKnifeSize.y / 2, 6);
    EXPECT_FALSE(knife.Object().ActiveSelf());
}

TEST_F(DynamicKnifeControllerTest, TheSpawnPointIsRecordedOnTheFirstMoveOnly) {
    Stage stage;
    stage.knives = 2;
    Load(stage);
    Play();
    DynamicKnifeController& knife = *Game().CurrentKnife();
    const Vec2 spawn = knife.originalPos;
    EXPECT_NEAR(spawn.y, -6, 1e-4f);
    knife.MoveToPosition({1, -2}, 0.1f);
    Step(10);
    EXPECT_EQ(knife.Object().Position().xy(), (Vec2{1, -2}));
    EXPECT_EQ(knife.originalPos, spawn);
}

struct ClearCase {
    float normalForceUp;
    Vec2 earlierKnifeVelocity;
    float earlierKnifeSpin;  // radians per second: its torque, and the turn of a push off its centre
};

class StageClearKnivesTest : public DynamicKnifeControllerTest, public ::testing::WithParamInterface<ClearCase> {};

// The knife that clears the stage flies straight up with lastKnifeForceUp; one stuck
// earlier (here on the right of the rim) outward with normalKnifeForceUp, or straight up
// when the two are equal, the push at the target's centre then turning it too. Both leave
// the view within a second.
TEST_P(StageClearKnivesTest, StuckKnivesAreFlungOff) {
    Stage stage;
    stage.knives = 2;
    Load(stage);
    for (auto& knife : Game().Knives()) knife->normalKnifeForceUp = GetParam().normalForceUp;
    Play();
    DynamicKnifeController& earlier = *Game().CurrentKnife();
    Throw();
    ASSERT_EQ(earlier.Object().Parent(), &Target());
    Target().SetEulerAngles({0, 0, 90});
    Step(5);
    DynamicKnifeController& last = *Game().CurrentKnife();
    ASSERT_NE(&last, &earlier);
    Tap();
    for (int i = 0; i < 5 && phases.back() != GameState::FinishState; ++i) Step();
    ASSERT_EQ(phases.back(), GameState::FinishState);
    EXPECT_EQ(last.rigid->Velocity(), (Vec2{0, last.lastKnifeForceUp}));
    EXPECT_NEAR(last.rigid->AngularVelocity(), last.lastKnideTorque * kDegreesPerRadian, 0.1f);
    Vec2 v = earlier.rigid->Velocity();
    EXPECT_NEAR(v.x, GetParam().earlierKnifeVelocity.x, 1e-3f);
    EXPECT_NEAR(v.y, GetParam().earlierKnifeVelocity.y, 1e-3f);
    EXPECT_NEAR(earlier.rigid->AngularVelocity(), GetParam().earlierKnifeSpin * kDegreesPerRadian, 0.1f);
    for (DynamicKnifeController* knife : {&earlier, &last}) {
        EXPECT_EQ(knife->Object().Parent(), nullptr);
        EXPECT_FALSE(knife->boxCollider->Enabled());
    }

    engine::Ref<SceneObject> refs[] = {&earlier.Object(), &last.Object()};
    Step(60);
    for (auto& knife : refs) {
        ASSERT_TRUE(knife);
        EXPECT_TRUE(OutOfView(knife->Position()));
    }
    Step(61);
    for (auto& knife : refs) EXPECT_FALSE(knife);
}

INSTANTIATE_TEST_SUITE_P(Launches, StageClearKnivesTest,
                         ::testing::Values(ClearCase{12, {12, 0}, 7}, ClearCase{25, {0, 25}, 7 - FieldTest::kRadius * 25}),
                         [](const ::testing::TestParamInfo<ClearCase>& info) {
                             return "normalForceUp" + std::to_string(static_cast<int>(info.param.normalForceUp));
                         });

} // namespace
} // namespace field_test
