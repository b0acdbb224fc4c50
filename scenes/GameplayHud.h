#pragma once

namespace engine {
class SceneObject;
}
class StageCard;
class UIManager;

// The UI of the gameplay scene, for a phone held upright: the in-play HUD (stage number with
// the pips of the way to the next boss, or the boss banner with the boss's name, coins, the column of knife icons, the first-play hint)
// inside the safe area,
// the flash of the failure cue over the field, the cover that hides the world between stages
// over the whole screen with the stage card or the boss's entry card over it (StageCard), then the revive
// panel (RevivePanel) and the title and game-over screen (GameplayMenu) on top. Everything
// is wired into the scene's screen controller.
class GameplayHud {
public:
    // Builds the canvas; answers the screen controller, whose knifeCountUI holds the icons.
    static UIManager& Build();

private:
    static void BuildInPlay(engine::SceneObject& canvas, UIManager& screens);
    static void BuildStage(engine::SceneObject& hud, UIManager& screens);
    static void BuildStagePips(engine::SceneObject& stage, UIManager& screens);
    static void BuildCoins(engine::SceneObject& hud, UIManager& screens);
    static void BuildBossBanner(engine::SceneObject& hud, UIManager& screens);
    static void BuildKnifeColumn(engine::SceneObject& hud, UIManager& screens);
    static void BuildHint(engine::SceneObject& hud, UIManager& screens);
    static void BuildFailureCue(engine::SceneObject& canvas, UIManager& screens);
    static void BuildStageCard(engine::SceneObject& canvas);
    static void BuildBossCard(engine::SceneObject& canvas, StageCard& between);
    static void BuildRewardPop(engine::SceneObject& canvas, UIManager& screens);
};
