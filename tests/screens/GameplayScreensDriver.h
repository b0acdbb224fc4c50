#pragma once
#include <string>
#include <utility>
#include <vector>

#include "ads/Constants.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "screens/UIManager.h"
#include "tests/scenes/GameplayDriver.h"

namespace screens::test {

// The real gameplay scene on stages of two knives (or as many as asked) on a turning target
// (a boss of one knife after stage 3, or the bosses given), with what its screens show read
// back by object name.
class GameplayScreensDriver : public scenes::test::GameplayDriver {
public:
    explicit GameplayScreensDriver(int knives = 2, std::vector<BossStateConfig> bosses = {Boss(3, 1)})
        : GameplayScreensDriver(Stages(1, 100, knives, 120), std::move(bosses)) {}
    // Every stage from this record.
    GameplayScreensDriver(NormalStateConfig stages, std::vector<BossStateConfig> bosses)
        : GameplayDriver([stages, bosses](GameManager& game) { game.stages = Catalogue({stages}, bosses); }) {}

    bool Shown(const std::string& name) const {
        engine::SceneObject* object = harness.FindObject(name);
        return object && object->ActiveInHierarchy();
    }
    std::string TextOf(const std::string& name) const {
        return harness.FindObject(name)->GetComponent<engine::UiText>()->Text();
    }
    UIManager& Screens() const { return *UIManager::Instance(); }

    // From the title panel into play, with the first knife ready.
    void Play() {
        Start();
        ASSERT_TRUE(Press("PlayBtn"));
        ASSERT_TRUE(StepUntilReady());
    }
    // A knife stuck in the path of the next throw, the throw, and the end of play it brings:
    // the revive offer's phase, or the game over once the stage was continued.
    void Lose() {
        ASSERT_TRUE(StepUntilReady());
        PutStuckKnifeInThePath();
        Throw();
        ASSERT_TRUE(StepUntil([this] { return Phase() != GameState::Playing; }));
    }
    // Lost, and the revive offer up.
    void LoseToTheOffer() {
        Lose();
        ASSERT_EQ(Phase(), GameState::Revive);
        ASSERT_TRUE(StepUntil([this] { return Shown("ReviveUI"); }, 60));
    }
    // Lost, the offer (if made) declined, and the game-over panel up.
    void LoseToThePanel() {
        Lose();
        if (Phase() == GameState::Revive) {
            ASSERT_TRUE(StepUntil([this] { return Shown("SkipBtn"); }, 60));
            ASSERT_TRUE(Press("SkipBtn"));
        }
        ASSERT_TRUE(StepUntil([this] { return Shown("RestartBtn"); }, 60));
    }
};

} // namespace screens::test
