#pragma once

namespace engine {
class SceneObject;
}
class UIManager;

// The UI of the gameplay scene: the in-play HUD (stage number, coins, boss banner, knife
// icons), the cover that hides the world between stages, the revive countdown, and the
// panel that is the title screen and the game-over screen, with the play and restart
// buttons. Everything is wired into the scene's screen controller.
class GameplayHud {
public:
    // Builds the canvas; answers the screen controller, whose knifeCountUI holds the icons.
    static UIManager& Build();

private:
    static void BuildInPlay(engine::SceneObject& canvas, UIManager& screens);
    static void BuildRevive(engine::SceneObject& canvas, UIManager& screens);
    static void BuildTitleAndGameOver(engine::SceneObject& canvas, UIManager& screens);
};
