#pragma once

namespace engine {
class SceneObject;
}
class UIManager;

// The revive offer over a dimmed screen: "CONTINUE?", a ring that empties over the
// countdown around the knife that is given back, continue (the revive choice, then play
// goes on with that knife) and skip.
class RevivePanel {
public:
    static void Build(engine::SceneObject& canvas, UIManager& screens);

private:
    static void BuildCountdown(engine::SceneObject& panel, UIManager& screens);
    static void BuildChoices(engine::SceneObject& panel);
};
