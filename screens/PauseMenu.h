#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/NewestWins.h"

namespace engine {
class SceneObject;
}

// The pause overlay of the gameplay scene. During play, Pause holds the game (time scale
// 0, the music paused) and shows the overlay; Resume hides it and gives the game back the
// time scale it had; Restart gives the stage up as a loss does (the run begins again at the
// checkpoint), but quietly (no failure cue), and reloads the scene. The program losing the focus or going to the
// background (Key::FocusLost) pauses too, and the overlay stays until the player resumes.
// Outside play Pause does nothing. The pause button, shown only while a game plays, is
// the way in for a touch screen. The newest menu wins. References the layout leaves
// empty are skipped.
class PauseMenu : public engine::Cloneable<PauseMenu, engine::Behaviour> {
public:
    static PauseMenu* Instance() { return instance_.Get(); }

    engine::SceneObject* pauseUI = nullptr;   // the dimmed overlay with its panel
    engine::SceneObject* pauseBtn = nullptr;  // shown while a game plays and is not paused

    bool IsPaused() const { return paused_; }
    void Pause();
    void Resume();
    void Restart();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    inline static engine::NewestWins<PauseMenu> instance_;

    static bool Playing();
    void ShowButton();

    bool paused_ = false;
    float heldScale_ = 1;
};
