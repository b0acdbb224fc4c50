#pragma once

namespace engine {
class SceneObject;
class UiText;
}
class UIManager;

// The UI of the gameplay scene, for a phone held upright: the in-play HUD (stage number or
// boss banner with the boss's name, coins, the column of knife icons, the first-play hint)
// inside the safe area,
// the flash of the failure cue over the field, the cover that hides the world between stages
// over the whole screen with the stage card over it (StageCard), then the revive
// panel (RevivePanel) and the title and game-over screen (GameplayMenu) on top. Everything
// is wired into the scene's screen controller.
class GameplayHud {
public:
    // Builds the canvas; answers the screen controller, whose knifeCountUI holds the icons.
    static UIManager& Build();
    // The wallet's pill in the parent's top right corner (the HUD's, the menus'); answers
    // its digits.
    static engine::UiText& CoinPill(const char* name, const char* textName, engine::SceneObject& parent);

private:
    static void BuildInPlay(engine::SceneObject& canvas, UIManager& screens);
    static void BuildStage(engine::SceneObject& hud, UIManager& screens);
    static void BuildCoins(engine::SceneObject& hud, UIManager& screens);
    static void BuildBossBanner(engine::SceneObject& hud, UIManager& screens);
    static void BuildKnifeColumn(engine::SceneObject& hud, UIManager& screens);
    static void BuildHint(engine::SceneObject& hud, UIManager& screens);
    static void BuildFailureCue(engine::SceneObject& canvas, UIManager& screens);
    static void BuildStageCard(engine::SceneObject& canvas);
};
