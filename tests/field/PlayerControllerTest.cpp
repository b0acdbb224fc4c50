#include <vector>

#include "engine/core/Key.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "field/PlayerController.h"
#include "tests/field/DebugKeys.h"
#include "tests/field/FieldScene.h"

namespace field_test {
namespace {

class PlayerControllerTest : public FieldTest {
protected:
    PlayerControllerTest() {
        PlayerController::PlayerStateChanged.Subscribe(this, [this](PlayerState s) { states.push_back(s); });
    }
    ~PlayerControllerTest() override { PlayerController::PlayerStateChanged.Unsubscribe(this); }
    PlayerState Player() const { return PlayerController::Instance()->PlayerState(); }
    void PressO() {
        harness.PressKey(engine::Key::O, harness.FrameCount() + 1);
        Step();
    }

    std::vector<PlayerState> states;
};

// Prepare with the Prepare phase, Living with Playing, and a second Playing (after a
// continue) raises nothing; a lost stage leaves the state alone.
TEST_F(PlayerControllerTest, TheStateFollowsThePhase) {
    Stage stage;
    stage.knives = 2;
    Load(stage);
    EXPECT_EQ(Player(), PlayerState::Prepare);
    Play();
    EXPECT_EQ(Player(), PlayerState::Living);
    Game().GameOver();
    Game().SetContinueGame();
    Step();
    EXPECT_EQ(Player(), PlayerState::Living);
    EXPECT_EQ(states, (std::vector<PlayerState>{PlayerState::Prepare, PlayerState::Living}));
}

// With debug keys on, O while playing kills the player and opens the revive phase, though
// no knife failed; at any other phase it does nothing.
TEST_F(PlayerControllerTest, TheOKeyWhilePlayingOpensTheRevivePhase) {
    DebugKeys debugKeys;
    Stage stage;
    stage.knives = 2;
    Load(stage);
    PressO();
    EXPECT_EQ(Game().GameState(), GameState::Prepare);
    Play();
    PressO();
    EXPECT_EQ(Player(), PlayerState::Die);
    EXPECT_EQ(Game().GameState(), GameState::Revive);
    states.clear();
    PressO();
    Game().GameOver();
    PressO();
    EXPECT_EQ(Game().GameState(), GameState::GameOver);
    EXPECT_TRUE(states.empty());
}

// A shipped run (no --debug-keys): O in play is only a key.
TEST_F(PlayerControllerTest, WithoutDebugKeysTheOKeyDoesNothing) {
    Stage stage;
    stage.knives = 2;
    Load(stage);
    Play();
    PressO();
    EXPECT_EQ(Player(), PlayerState::Living);
    EXPECT_EQ(Game().GameState(), GameState::Playing);
}

TEST_F(PlayerControllerTest, TheNewestControllerWins) {
    Load(Stage{});
    PlayerController* first = PlayerController::Instance();
    engine::Ref<engine::SceneObject> firstObject = &first->Object();
    engine::SceneObject& second = harness.GetRuntime().Create("second");
    auto& newer = second.AddComponent<PlayerController>();
    EXPECT_FALSE(firstObject);
    EXPECT_EQ(PlayerController::Instance(), &newer);
    EXPECT_EQ(newer.PlayerState(), PlayerState::Die);
    engine::SceneObject::DestroyNow(&second);
    EXPECT_EQ(PlayerController::Instance(), nullptr);
}

} // namespace
} // namespace field_test
