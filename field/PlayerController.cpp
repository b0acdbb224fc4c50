#include "field/PlayerController.h"

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "game/GameManager.h"

void PlayerController::Awake() {
    instance_.Take(*this);
    Listen(GameManager::GameStateChanged, &PlayerController::OnGameStateChanged);
}

void PlayerController::SetPlayerState(::PlayerState value) {
    if (value == playerState) return;
    // Stored before the event is raised, so a listener that asks for PlayerState gets the new
    // value.
    playerState = value;
    PlayerStateChanged.Raise(value);
}

void PlayerController::OnGameStateChanged(GameState state) {
    if (state == GameState::Prepare) PlayerPrepare();
    if (state == GameState::Playing) PlayerLiving();
}

void PlayerController::Update() {
    GameManager* game = GameManager::Instance();
    if (!debugKeys_ || !game || game->GameState() != GameState::Playing || !engine::Input::KeyPressed(engine::Key::O))
        return;
    // Only while a knife waits to be thrown: not while one flies, nor once the last one is
    // thrown (the stage is decided, cleared or lost).
    if (game->TouchLocked() || game->IsOutOfKnifeCount()) return;
    SetPlayerState(::PlayerState::Die);
    game->Revive();
}
