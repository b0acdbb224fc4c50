#pragma once
#include "engine/core/Vec2.h"

namespace engine {
class SceneObject;
class UiText;
class UiAnimator;
struct UiAnimationClip;
}
class UIManager;

// The screen between plays, for a phone held upright inside the safe area: the title panel
// (the game's name, play) or the game-over panel (a heading, the stage reached, the best
// stage, restart, the daily reward with its label or countdown, free coins or their greyed
// place while they are not offered, each button in a place of its own), each sized to what it holds, and below them the services row (settings, the knife-skin shop, rate when the build has a
// store page) that gives way to the settings row (sound and music switches, back) as the
// settings drawer slides in.
class GameplayMenu {
public:
    static void Build(engine::SceneObject& canvas, UIManager& screens);

private:
    static void BuildChallengeRow(engine::SceneObject& panel, UIManager& screens);
    static void BuildTitlePanel(engine::SceneObject& menu, UIManager& screens);
    static void BuildGameOverPanel(engine::SceneObject& menu, UIManager& screens);
    static void BuildRunResult(engine::SceneObject& panel, UIManager& screens);
    static engine::UiText& BuildFreeCoinsSlot(engine::SceneObject& panel, engine::Vec2 place);
    static void BuildLogo(engine::SceneObject& name);
    static void BuildServices(engine::SceneObject& menu, UIManager& screens);
    static void BuildSettings(engine::SceneObject& menu, UIManager& screens);
    // A row that slides up into place and down out of view, known by the two clips.
    static engine::UiAnimator& Drawer(engine::SceneObject& row, engine::UiAnimationClip& show,
                                      engine::UiAnimationClip& hide, const char* showName, const char* hideName);
};
