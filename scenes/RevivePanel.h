#pragma once

namespace engine {
class SceneObject;
}
class UIManager;

// The revive offer over the dimmed, frozen field: a panel in the lower part of the screen,
// below the target and the knives in it, with "CONTINUE?", a ring that empties over the
// countdown around the knife that is given back, continue (the revive choice, then play
// goes on with that knife) and skip ("NO THANKS").
class RevivePanel {
public:
    static void Build(engine::SceneObject& canvas, UIManager& screens);

private:
    static void BuildCountdown(engine::SceneObject& panel, UIManager& screens);
    static void BuildChoices(engine::SceneObject& panel, UIManager& screens);
};
