#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "field/EasyType.h"
#include "field/TargetController.h"
#include "tests/field/FieldScene.h"

using engine::SceneObject;
using engine::Vec2;

namespace field_test {
namespace {

class TargetControllerTest : public FieldTest {
protected:
    float Angle() const { return Target().EulerAngles().z; }
    static float Wrapped(float degrees) { return std::remainder(degrees, 360.0f); }
    std::vector<SceneObject*> Pieces() const {
        std::vector<SceneObject*> pieces;
        for (auto& piece : TargetControl().brokenPieces) pieces.push_back(&piece->Object());
        return pieces;
    }
};

struct TurnCase {
    std::vector<LerpType> curves;
    LerpType expected;
    int speed;
};

class TargetTurnTest : public TargetControllerTest, public ::testing::WithParamInterface<TurnCase> {};

// A turn of 180 degrees follows its curve over 180 / speed seconds, then stops exactly at
// its end; an empty list of curves turns linearly.
TEST_P(TargetTurnTest, ATurnFollowsItsCurveOverAngleOverSpeedSeconds) {
    const TurnCase& c = GetParam();
    Stage stage;
    stage.speed = c.speed;
    stage.curves = c.curves;
    stage.turn = 180;
    Load(stage);
    const float duration = 180.0f / c.speed;
    Game().PlayingGame();  // the turn's first step runs inside, one frame's time on
    float sign = 0;
    int frames = 0;
    for (float t = kDt; t <= duration + 1e-4f; t += kDt, ++frames) {
        float k = std::clamp(EasyType::MatchedLerpType(c.expected, t / duration), 0.0f, 1.0f);
        ASSERT_NEAR(std::fabs(Angle()), 180 * k, 0.02f) << "at " << t << " s";
        if (sign == 0 && Angle() != 0) sign = Angle() > 0 ? 1 : -1;
        ASSERT_GE(Angle() * sign, 0);
        Step();
    }
    EXPECT_NEAR(frames * kDt, duration, kDt);
}

INSTANTIATE_TEST_SUITE_P(Curves, TargetTurnTest,
                         ::testing::Values(TurnCase{{LerpType::Liner}, LerpType::Liner, 90},
                                           TurnCase{{LerpType::EaseInQuad}, LerpType::EaseInQuad, 360},
                                           TurnCase{{LerpType::EaseOutCubic}, LerpType::EaseOutCubic, 180},
                                           TurnCase{{LerpType::EaseInOutQuint}, LerpType::EaseInOutQuint, 90},
                                           TurnCase{{}, LerpType::Liner, 90}),
                         [](const ::testing::TestParamInfo<TurnCase>& info) {
                             std::string curve = info.param.curves.empty() ? "none" : std::to_string(static_cast<int>(info.param.expected));
                             return "curve" + curve + "_speed" + std::to_string(info.param.speed);
                         });

TEST_F(TargetControllerTest, TurnsOfRandomSizeGoBothWays) {
    Stage stage;
    stage.speed = 360;
    Load(stage);
    Play();
    int reversals = 0;
    float lastStep = 0;
    for (int i = 0; i < 60 * 20; ++i) {
        float before = Angle();
        Step();
        float step = std::remainder(Angle() - before, 360.0f);
        if (step * lastStep < 0) ++reversals;
        if (step != 0) lastStep = step;
        ASSERT_LE(std::fabs(step), 360 * kDt + 1e-3f);
    }
    EXPECT_GE(reversals, 5);
}

TEST_F(TargetControllerTest, ASpeedOfZeroHoldsTheTargetStill) {
    Stage stage;
    stage.speed = 0;
    Load(stage);
    Target().SetEulerAngles({0, 0, 30});
    Play();
    Step(120);
    EXPECT_EQ(Angle(), 30);
}

// Play giving way (to the revive offer) stops the target where it is, mid-turn: the offer
// stands over a frozen field. Play again starts a new turn from there.
TEST_F(TargetControllerTest, APhaseChangeMidTurnStopsTheTargetWhereItIs) {
    Stage stage;
    stage.speed = 90;
    stage.turn = 180;
    Load(stage);
    Game().PlayingGame();
    Step(30);
    Game().Revive();
    Step();
    const float stopped = Angle();
    EXPECT_NEAR(std::fabs(stopped), 45 + 1.5f, 1.6f);
    Step(60);
    EXPECT_EQ(Angle(), stopped);
    Game().PlayingGame();
    Step(30);
    EXPECT_NE(Angle(), stopped);
}

// Hidden once laid out, shown with what rides on it at Playing, hidden again at GameOver;
// inactive pieces are left as they are.
TEST_F(TargetControllerTest, RenderersFollowThePhaseWithEverythingOnTheTarget) {
    Stage stage;
    stage.coins = 2;
    Load(stage);
    auto* pieceSprite = Pieces().front()->GetComponent<engine::SpriteRenderer>();
    pieceSprite->SetEnabled(false);
    auto sprites = Target().FindAllInTree<engine::SpriteRenderer>();
    ASSERT_EQ(sprites.size(), 3u);  // the target and two coins
    for (auto* sprite : sprites) EXPECT_FALSE(sprite->Enabled());
    Play();
    for (auto* sprite : sprites) EXPECT_TRUE(sprite->Enabled());
    EXPECT_FALSE(pieceSprite->Enabled());
    Game().GameOver();
    for (auto* sprite : sprites) EXPECT_FALSE(sprite->Enabled());
}

TEST_F(TargetControllerTest, ABounceRisesATenthAndComesBackAtDepthZero) {
    Stage stage;
    stage.knives = 2;
    Load(stage);
    Target().SetPosition({kTargetAt.x, kTargetAt.y, 0.5f});
    Play();
    TargetControl().BounceTarget();
    float highest = 0;
    for (int i = 0; i < 10; ++i) {
        Step();
        highest = std::max(highest, Target().Position().y);
        EXPECT_EQ(Target().Position().z, 0);
    }
    EXPECT_NEAR(highest, kTargetAt.y + 0.1f, 1e-4f);
    EXPECT_NEAR(Target().Position().y, kTargetAt.y, 1e-4f);
}

// A second bounce while the first is up rises from the same rest: the target never creeps.
TEST_F(TargetControllerTest, OverlappingBouncesReturnToTheSameRest) {
    Load(Stage{});
    Play();
    TargetControl().BounceTarget();
    Step(3);
    TargetControl().BounceTarget();
    float highest = 0;
    for (int i = 0; i < 12; ++i) {
        Step();
        highest = std::max(highest, Target().Position().y);
    }
    EXPECT_NEAR(highest, kTargetAt.y + 0.1f, 1e-4f);
    EXPECT_NEAR(Target().Position().y, kTargetAt.y, 1e-5f);
}

// Play resumed mid-turn (a quick continue after a revive) carries on with the same series
// of turns: linear turns keep their even steps, and no second series jumps in when a
// turn ends.
TEST_F(TargetControllerTest, PlayResumedMidTurnKeepsOneTurnGoing) {
    Stage stage;
    stage.knives = 2;
    stage.speed = 90;
    stage.turn = 180;
    Load(stage);
    Game().PlayingGame();
    Step(12);
    Game().Revive();
    Step(12);
    Game().SetContinueGame();
    for (int i = 0; i < 240; ++i) {
        float before = Wrapped(Angle());
        Step();
        ASSERT_LE(std::fabs(std::remainder(Angle() - before, 360.0f)), 1.5f + 1e-3f) << "frame " << i;
    }
}

// At stage clear the target loses its sprite and collider after a physics step; its pieces
// come off one per frame, flying sideways and up, and are gone 2 s later.
TEST_F(TargetControllerTest, AClearedTargetBreaksIntoPiecesFlyingUpAndAside) {
    Load(Stage{});
    Play();
    std::vector<engine::Ref<SceneObject>> pieces;
    for (SceneObject* piece : Pieces()) pieces.emplace_back(piece);
    Throw();
    ASSERT_EQ(phases.back(), GameState::FinishState);
    Step(4);
    EXPECT_FALSE(Target().GetComponent<engine::SpriteRenderer>()->Enabled());
    EXPECT_FALSE(Target().GetComponent<engine::CircleCollider>()->Enabled());
    for (auto& piece : pieces) {
        ASSERT_TRUE(piece);
        EXPECT_TRUE(piece->ActiveSelf());
        EXPECT_EQ(piece->Parent(), nullptr);
        Vec2 v = piece->GetComponent<engine::RigidBody>()->Velocity();
        EXPECT_GT(v.y, 0);
        EXPECT_GT(std::fabs(v.x), 5);
    }
    Step(120);
    for (auto& piece : pieces) EXPECT_FALSE(piece);
}

TEST_F(TargetControllerTest, ABossTargetBurstsAndKeepsItsPieces) {
    Stage stage;
    stage.boss = true;
    Load(stage);
    ASSERT_TRUE(Game().IsBossState());
    Play();
    Throw();
    ASSERT_EQ(phases.back(), GameState::FinishState);
    SceneObject* burst = harness.FindObject("BossExplodeParticleTemplate");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->Position().xy(), kTargetAt);
    for (SceneObject* piece : Pieces()) {
        EXPECT_FALSE(piece->ActiveSelf());
        EXPECT_EQ(piece->Parent(), &Target());
    }
}

} // namespace
} // namespace field_test
