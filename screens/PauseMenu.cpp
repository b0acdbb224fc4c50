#include "screens/PauseMenu.h"

#include "audio/SoundManager.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "game/GameManager.h"
#include "screens/UIManager.h"

using QuillmereGames::SoundManager;

namespace {

void Show(engine::SceneObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

// Music that is switched off stays as its switch left it.
SoundManager* MusicOn() {
    SoundManager* sounds = SoundManager::Instance();
    return sounds && !sounds->IsMusicOff() ? sounds : nullptr;
}

} // namespace

void PauseMenu::Awake() { instance_.Take(*this); }

// A menu that goes while it holds the game gives the time back.
void PauseMenu::OnDestroy() {
    if (paused_) engine::Time::SetTimeScale(heldScale_);
}

void PauseMenu::Start() {
    Show(pauseUI, false);
    ShowButton();
}

void PauseMenu::Update() {
    if (engine::Input::KeyPressed(engine::Key::FocusLost)) Pause();
    // The background pause gives back its own idea of the scale when the focus returns.
    if (paused_) engine::Time::SetTimeScale(0);
    ShowButton();
}

bool PauseMenu::Playing() {
    GameManager* game = GameManager::Instance();
    return game && game->GameState() == GameState::Playing;
}

void PauseMenu::ShowButton() { Show(pauseBtn, Playing() && !paused_); }

void PauseMenu::Pause() {
    if (paused_ || !Playing()) return;
    paused_ = true;
    // A game the background already holds still plays on at full speed afterwards.
    const float scale = engine::Time::TimeScale();
    heldScale_ = scale > 0 ? scale : 1;
    engine::Time::SetTimeScale(0);
    if (SoundManager* sounds = MusicOn()) sounds->PauseMusic();
    Show(pauseUI, true);
    ShowButton();
}

void PauseMenu::Resume() {
    if (!paused_) return;  // nothing to resume
    paused_ = false;
    engine::Time::SetTimeScale(heldScale_);
    if (SoundManager* sounds = MusicOn()) sounds->ResumeMusic();
    Show(pauseUI, false);
    ShowButton();
}

// Given up, not lost: no failure cue before the reload.
void PauseMenu::Restart() {
    if (!paused_) return;  // restarts from the pause only
    Resume();
    if (UIManager* screens = UIManager::Instance()) screens->GiveUpQuietly();
    if (GameManager* game = GameManager::Instance()) {
        game->GameOver();
        game->LoadScene(engine::Scenes::ActiveName(), 0);
    }
}
