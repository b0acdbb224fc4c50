/*
 * Turns button calls into scene loads: the by-name and reset paths share LoadAfterDelay, which
 * restores the time scale before starting the wait, while the next-scene path loads directly and
 * leaves the time scale alone.
 */
#include "screens/GoToScene.h"

#include "ads/AdsManager.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"

void GoToScene::Awake() { instance_.Reset(this); }

void GoToScene::loadTheScene(const std::string& _scene) { LoadAfterDelay(_scene); }

// The name is read at the click, not after the wait.
void GoToScene::OnClick_ResetScene() { LoadAfterDelay(engine::Scenes::ActiveName()); }

void GoToScene::LoadAfterDelay(const std::string& _scene) {
    engine::Time::SetTimeScale(1);
    StartSequence(Delay_loadTheScene(_scene, kLoadDelay));
}

// The name is held by value: the caller's text may be gone when the wait is over.
engine::Sequence GoToScene::Delay_loadTheScene(std::string _scene, float _timer) {
    co_await engine::Wait(_timer);
    engine::Scenes::Load(_scene);
}

void GoToScene::OnClick_NextScene() {
    const int next = engine::Scenes::ActiveIndex() + 1;
    // Indices start at 0, so with three scenes index 2 is the last and 3 is refused.
    if (next < engine::Scenes::Count()) engine::Scenes::Load(next);
}

void GoToScene::Set_timeScale(float _T) { engine::Time::SetTimeScale(_T); }

void GoToScene::PlaySound_Button() {}

void GoToScene::OnClick_ShowPopup() {
    engine::Log::Info("OnClick_ShowPopup");
    if (AdsManager* ads = AdsManager::instance()) ads->ShowNormalAd();
}
