#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "tests/field/FieldScene.h"

using engine::BodyType;
using engine::Ref;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace field_test {
namespace {

struct FlingCase {
    const char* templateName;
    float gravity;
};

class RimFlingTest : public FieldTest, public ::testing::WithParamInterface<FlingCase> {};

// Objects on every rim position but the lowest (where the clearing knife sticks), facing
// outward, leave the view within a second of the stage clear, whatever the gravity of
// 15 to 20 units/s², and are destroyed 2 s after it.
TEST_P(RimFlingTest, FlungObjectsLeaveTheViewWithinASecond) {
    Stage stage;
    stage.gravity = GetParam().gravity;
    Load(stage);
    std::vector<Ref<SceneObject>> riders;
    for (int i = 0; i < 16; ++i) {
        float degrees = 22.5f * i;
        if (degrees == 270) continue;
        riders.emplace_back(&Rider(GetParam().templateName, Rim(degrees), degrees - 90));
    }
    Play();
    Tap();
    for (int i = 0; i < 5 && phases.back() != GameState::FinishState; ++i) Step();
    ASSERT_EQ(phases.back(), GameState::FinishState);
    std::vector<bool> gone(riders.size(), false);
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        for (std::size_t i = 0; i < riders.size(); ++i) {
            ASSERT_TRUE(riders[i]);
            if (OutOfView(riders[i]->Position())) gone[i] = true;
        }
    }
    for (std::size_t i = 0; i < riders.size(); ++i) EXPECT_TRUE(gone[i]) << "rider at " << 22.5f * (i < 12 ? i : i + 1);
    Step(61);
    for (auto& rider : riders) EXPECT_EQ(rider.Get() != nullptr, std::string(GetParam().templateName) == "CoinTemplate");
}

INSTANTIATE_TEST_SUITE_P(Riders, RimFlingTest,
                         ::testing::Values(FlingCase{"StaticKnifeTemplate", 15}, FlingCase{"StaticKnifeTemplate", 20},
                                           FlingCase{"ObstacleTemplate", 15}, FlingCase{"ObstacleTemplate", 20},
                                           FlingCase{"CoinTemplate", 15}, FlingCase{"CoinTemplate", 20}),
                         [](const ::testing::TestParamInfo<FlingCase>& info) {
                             return std::string(info.param.templateName) + "_g" +
                                    std::to_string(static_cast<int>(info.param.gravity));
                         });

class RimObjectControllerTest : public FieldTest {};

// On GameOver and Revive the objects stay on the rim and turn with the target.
TEST_F(RimObjectControllerTest, ALostStageLeavesThemOnTheRim) {
    Stage stage;
    stage.knives = 2;
    stage.staticKnives = 2;
    stage.obstacles = 2;
    stage.coins = 2;
    Load(stage);
    ASSERT_EQ(Target().ChildCount(), 4u + 6u);  // the pieces and the riders
    Play();
    Game().Revive();
    Game().GameOver();
    Step(10);
    ASSERT_EQ(Target().ChildCount(), 10u);
    for (SceneObject* child : Target().Children()) {
        if (!child->ActiveSelf()) continue;  // a piece
        EXPECT_EQ(child->GetComponent<engine::RigidBody>()->Type(), BodyType::Static);
    }
}

// A pre-stuck knife or an obstacle on the target's very centre gets no push, only its spin,
// and its collider goes off.
TEST_F(RimObjectControllerTest, AnObjectOnTheCentreOnlySpins) {
    Load(Stage{});
    SceneObject& knife = Rider("StaticKnifeTemplate", kTargetAt);
    SceneObject& obstacle = Rider("ObstacleTemplate", kTargetAt);
    Play();
    Tap();
    for (int i = 0; i < 5 && phases.back() != GameState::FinishState; ++i) Step();
    ASSERT_EQ(phases.back(), GameState::FinishState);
    struct Expected {
        SceneObject* object;
        float spin;  // radians per second
    };
    for (Expected e : {Expected{&knife, 7}, Expected{&obstacle, 10}}) {
        auto* body = e.object->GetComponent<engine::RigidBody>();
        EXPECT_EQ(e.object->Parent(), nullptr);
        EXPECT_EQ(body->Type(), BodyType::Dynamic);
        EXPECT_NEAR(body->AngularVelocity(), e.spin * 57.2957795f, 0.1f);
        EXPECT_LT(std::fabs(body->Velocity().x), 1e-4f);
        EXPECT_LE(body->Velocity().y, 0);  // only what gravity gave it since
        EXPECT_FALSE(e.object->GetComponent<engine::Collider>()->Enabled());
    }
}

} // namespace
} // namespace field_test
