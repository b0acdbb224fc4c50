#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

// Scene navigation for the scenes' buttons: loads by name after a short delay, the active
// scene again, or the next scene of the build list; sets the time scale; asks for an
// interstitial. The delayed loads run on this object, so they end with its scene.
class GoToScene : public engine::Cloneable<GoToScene, engine::Behaviour> {
public:
    // The one made last; null once its object is gone.
    static GoToScene* instance() { return instance_.Get(); }

    // The time scale back to 1, then the scene of that name 0.3 s later (so the wait also
    // passes in a game that had been stopped).
    void loadTheScene(const std::string& _scene);
    // As loadTheScene, with the active scene.
    void OnClick_ResetScene();
    // The next scene of the build list, asked for at once; nothing on the last one.
    void OnClick_NextScene();
    void Set_timeScale(float _T);
    // Does nothing: a button bound to it stays silent.
    void PlaySound_Button();
    // An interstitial through the advertising controller's gate, when there is a controller.
    void OnClick_ShowPopup();

    void Awake() override;

private:
    inline static engine::Ref<GoToScene> instance_;

    static constexpr float kLoadDelay = 0.3f;
    void LoadAfterDelay(const std::string& _scene);
    engine::Sequence Delay_loadTheScene(std::string _scene, float _timer);
};
