/*
 * Drives coins to a burst, or to none, by a thrown knife, a solid box swept across the rim or
 * their own reward flight, and checks what is left behind. Each test loads a stage, places coins
 * from CoinTemplate and steps frames, reading the wallet through Coins() and the coin's survival
 * through a Ref that turns false once the object is gone. Pieces must be collected before the
 * burst, because it detaches them from the coin.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "field/CoinController.h"
#include "field/DynamicKnifeController.h"
#include "field/FinishTag.h"
#include "tests/field/FieldScene.h"

using engine::BodyType;
using engine::Ref;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace field_test {
namespace {

class CoinControllerTest : public FieldTest {
protected:
    // A coin riding the target in the knife's path, below the rim.
    SceneObject& CoinInPath() { return Rider("CoinTemplate", {0, -1.5f}); }
    static std::vector<Ref<SceneObject>> PiecesOf(const SceneObject& coin) {
        std::vector<Ref<SceneObject>> pieces;
        for (SceneObject* child : coin.Children()) pieces.emplace_back(child);
        return pieces;
    }
    // A solid box tagged or not, swept through the point `through` from below.
    void Sweep(Vec2 through, bool tagged) {
        SceneObject& mover = harness.GetRuntime().Create("mover");
        if (tagged) mover.SetTag(kFinishTag);
        mover.AddComponent<engine::BoxCollider>().SetSize(kKnifeSize);
        auto& body = mover.AddComponent<engine::RigidBody>();
        body.SetType(BodyType::Static);
        // Moves by position in half-unit steps with a frame at each, nine in all, since physics
        // does not carry a static body along. The box is 1.2 high, so neighbouring stops overlap
        // and the coin cannot be jumped over. With through.y at 1.5 the stops run from -0.5 to
        // 3.5.
        for (float y = through.y - 2; y <= through.y + 2; y += 0.5f) {
            mover.SetPosition(Vec3{through.x, y, 0});
            Step();
        }
    }
};

// Struck once: one coin paid, the coin gone at the end of the frame, its pieces flying
// outward from its centre and gone 2 s later; no coin-burst effect.
TEST_F(CoinControllerTest, AKnifePassingACoinPaysOnceAndBurstsIt) {
    Stage stage;
    // Two knives, so that this hit does not clear the stage, which would fling the knife off the
    // target and break the parent check below.
    stage.knives = 2;
    Load(stage);
    Ref<SceneObject> coin = &CoinInPath();
    auto pieces = PiecesOf(*coin);
    ASSERT_EQ(pieces.size(), 3u);
    Play();
    DynamicKnifeController& knife = *Game().CurrentKnife();
    Throw();
    EXPECT_EQ(Coins(), 1);
    EXPECT_FALSE(coin);
    EXPECT_EQ(knife.Object().Parent(), &Target());
    EXPECT_EQ(Game().CoinEffectPoolSize(), 0u);
    for (auto& piece : pieces) {
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->Parent(), nullptr);
        auto* body = piece->GetComponent<engine::RigidBody>();
        EXPECT_EQ(body->Type(), BodyType::Dynamic);
        EXPECT_GT(body->Velocity().Length(), 8);
    }
    Step(60);
    EXPECT_EQ(Coins(), 1);
    // Throw ran 6 frames and the two waits add 120, so 126 frames or 2.1 s have passed, just over
    // the pieces' life.
    Step(60);
    for (auto& piece : pieces) EXPECT_FALSE(piece);
}

TEST_F(CoinControllerTest, ACoinPassedOnTheWayToAFailedThrowStillPays) {
    Stage stage;
    stage.knives = 2;
    Load(stage);
    Ref<SceneObject> coin = &CoinInPath();
    // The knife's path spans -0.155 to 0.155 and this blocker -0.455 to -0.145, an overlap of 0.01
    // that is enough to fail the throw. It hangs down to y = -0.57, above the coin's top at
    // -1.275, so the coin is reached first.
    Rider("StaticKnifeTemplate", {-0.3f, kTargetAt.y - kRadius}, 180);
    Play();
    Throw();
    EXPECT_EQ(Coins(), 1);
    EXPECT_FALSE(coin);
    Step(60);
    EXPECT_EQ(phases.back(), GameState::GameOver);
    EXPECT_EQ(Coins(), 1);
}

struct ContactCase {
    const char* phase;
    GameState reached;
    bool tagged;
    int paid;
};

class CoinContactTest : public CoinControllerTest, public ::testing::WithParamInterface<ContactCase> {};

// Only a solid "Finish" collider, and only while playing, strikes a coin.
TEST_P(CoinContactTest, OnlyAFinishColliderWhilePlayingPays) {
    const ContactCase& c = GetParam();
    Stage stage;
    stage.knives = 2;
    Load(stage);
    Ref<SceneObject> coin = &Rider("CoinTemplate", Rim(0));
    if (c.reached != GameState::Prepare) Play();
    if (c.reached == GameState::Revive) Game().Revive();
    if (c.reached == GameState::GameOver) Game().GameOver();
    // Stops here if the phase was not reached, as a payout of 0 could otherwise pass for the wrong
    // reason.
    ASSERT_EQ(Game().GameState(), c.reached);
    Sweep(Rim(0), c.tagged);
    EXPECT_EQ(Coins(), c.paid);
    EXPECT_EQ(static_cast<bool>(coin), c.paid == 0);
}

INSTANTIATE_TEST_SUITE_P(Phases, CoinContactTest,
                         ::testing::Values(ContactCase{"playing", GameState::Playing, true, 1},
                                           ContactCase{"untagged", GameState::Playing, false, 0},
                                           ContactCase{"prepare", GameState::Prepare, true, 0},
                                           ContactCase{"revive", GameState::Revive, true, 0},
                                           ContactCase{"gameover", GameState::GameOver, true, 0}),
                         [](const ::testing::TestParamInfo<ContactCase>& info) { return info.param.phase; });

class RewardCoinTest : public CoinControllerTest, public ::testing::WithParamInterface<float> {};

// A reward coin rises from the bottom edge, bursts at the top of its flight inside the
// view with the coin-burst effect, and pays nothing itself.
TEST_P(RewardCoinTest, ARewardCoinBurstsAtTheTopOfItsFlightInView) {
    Stage stage;
    stage.gravity = GetParam();
    Load(stage);
    std::vector<Ref<SceneObject>> coins;
    for (int i = 0; i < 8; ++i) {
        SceneObject& coin = SceneObject::Instantiate(Template("CoinTemplate"), Vec3{-1.0f + 0.3f * i, -5, 0}, Vec3{});
        coin.GetComponent<CoinController>()->PlayRewardCoinsEffect();
        coins.emplace_back(&coin);
    }
    // Starts below the -2 bound, so a coin gone before its first reading fails. Each height is
    // read before the step, which leaves the last one seen before the burst.
    std::vector<float> heights(coins.size(), -10);
    for (int frame = 0; frame < 90; ++frame) {
        for (std::size_t i = 0; i < coins.size(); ++i)
            if (coins[i]) heights[i] = coins[i]->Position().y;
        Step();
    }
    for (std::size_t i = 0; i < coins.size(); ++i) {
        EXPECT_FALSE(coins[i]);
        EXPECT_GT(heights[i], -2);
        EXPECT_LT(heights[i], 4.8f);
    }
    EXPECT_EQ(Coins(), 0);
    EXPECT_GE(Game().CoinEffectPoolSize(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Gravity, RewardCoinTest, ::testing::Values(15.0f, 20.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             // The cast drops fractions, so 15 gives g15 and a further value of
                             // 15.5 would clash with it, as test names must be unique.
                             return "g" + std::to_string(static_cast<int>(info.param));
                         });

} // namespace
} // namespace field_test
