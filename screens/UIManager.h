#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/GameState.h"

namespace engine {
class SceneObject;
class UiImage;
class UiText;
}

// The screen controller of the gameplay scene: the HUD (stage number or boss banner, coins,
// knife icons), the cover that fades out when play begins and in when a stage is cleared
// (then the scene reloads for the next stage), the revive countdown, and the panel that is
// the title screen on the first load and the game-over screen after a loss. The newest
// controller wins. References the scene leaves empty are skipped.
class UIManager : public engine::Cloneable<UIManager, engine::Behaviour> {
public:
    static UIManager* Instance() { return instance_.Get(); }

    engine::SceneObject* gameplayUI = nullptr;
    engine::SceneObject* stateUI = nullptr;
    engine::UiText* stateTxt = nullptr;
    engine::SceneObject* coinUI = nullptr;
    engine::UiText* coinsTxt = nullptr;
    engine::SceneObject* bossFightUI = nullptr;
    engine::UiText* bossNameTxt = nullptr;
    engine::SceneObject* knifeCountUI = nullptr;
    engine::UiImage* gameplayPanel = nullptr;
    engine::SceneObject* reviveUI = nullptr;
    engine::UiImage* reviveCoverImg = nullptr;
    engine::SceneObject* gameOverUI = nullptr;
    engine::UiText* gameNameTxt = nullptr;
    engine::UiText* highestStateTxt = nullptr;
    engine::SceneObject* playBtn = nullptr;
    engine::SceneObject* restartBtn = nullptr;

    // The last knifeCount icons take the enable colour, the ones before the disable colour.
    void UpdateKnifesImg(int knifeCount, engine::Color disableColor, engine::Color enableColor);
    void SetBossName(const std::string& name);
    // Keeps the game-over panel out of the way for 3 s while reward coins are paid.
    void DisableGameOverUI();

    // --- button handlers
    void PlayBtn();
    void RestartBtn(float delay);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    inline static engine::Ref<UIManager> instance_;

    void HandleGameStateChanged(GameState state);
    void ShowPlayingHud();
    engine::Sequence ShowGameOverUI(float delay);
    engine::Sequence ShowReviveUI(float delay);
    engine::Sequence DisableAndEnableGameOverUI();
    engine::Sequence ReviveCountDown();
    engine::Sequence FadingOutGameplayPanel();
    engine::Sequence FadingInGameplayPanel(float delay);
    // One frame of a cover fade: t moves on by the frame time; answers the new t.
    float StepCoverFade(float t, engine::Color start, float endAlpha);
};
