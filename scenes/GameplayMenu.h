#pragma once

namespace engine {
class SceneObject;
class UiAnimator;
struct UiAnimationClip;
}
class UIManager;

// The screen between plays, for a phone held upright inside the safe area: one panel that
// is the title screen (the game's name, play) and the game-over screen (best stage, the
// continue offer, restart, the daily reward with its label or countdown, free coins), and
// below it the services row (settings, the knife-skin shop, rate when the build has a
// store page) that gives way to the settings row (sound and music switches, back) as the
// settings drawer slides in.
class GameplayMenu {
public:
    static void Build(engine::SceneObject& canvas, UIManager& screens);

private:
    static void BuildPanel(engine::SceneObject& menu, UIManager& screens);
    static void BuildLogo(engine::SceneObject& name);
    static void BuildRewards(engine::SceneObject& list, UIManager& screens);
    static void BuildServices(engine::SceneObject& menu, UIManager& screens);
    static void BuildSettings(engine::SceneObject& menu, UIManager& screens);
    // A row that slides up into place and down out of view, known by the two clips.
    static engine::UiAnimator& Drawer(engine::SceneObject& row, engine::UiAnimationClip& show,
                                      engine::UiAnimationClip& hide, const char* showName, const char* hideName);
};
