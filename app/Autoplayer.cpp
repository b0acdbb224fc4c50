#include "app/Autoplayer.h"

#include "engine/core/InputState.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "field/DynamicKnifeController.h"
#include "game/GameManager.h"
#include "screens/UIManager.h"

void Autoplayer::Feed(engine::InputState& input) {
    if (pressedAt_) {
        input.Release(*pressedAt_);
        pressedAt_.reset();
        return;
    }
    pressedAt_ = NextTap();
    if (pressedAt_) input.Press(*pressedAt_);
}

std::optional<engine::Vec2> Autoplayer::NextTap() const {
    GameManager* game = GameManager::Instance();
    UIManager* screens = UIManager::Instance();
    if (!game || !screens) return std::nullopt;
    switch (game->GameState()) {
    case GameState::Prepare: return ButtonCentre(screens->playBtn);
    case GameState::GameOver: return ButtonCentre(screens->restartBtn);
    case GameState::Playing: return WantsToThrow() ? std::optional<engine::Vec2>(kThrowPoint) : std::nullopt;
    case GameState::Revive: return ButtonCentre(screens->skipBtn);
    case GameState::FinishState: break;
    }
    return std::nullopt;
}

bool Autoplayer::WantsToThrow() const {
    GameManager* game = GameManager::Instance();
    if (game->TouchLocked()) return false;
    if (mode_ == AutoplayMode::Reckless) return true;
    DynamicKnifeController* knife = game->CurrentKnife();
    return knife && knife->WouldStick();
}

// A button shown on screen; nothing for one that is hidden.
std::optional<engine::Vec2> Autoplayer::ButtonCentre(const engine::SceneObject* button) {
    if (!button || !button->ActiveInHierarchy()) return std::nullopt;
    auto* rect = button->GetComponent<engine::UiRect>();
    if (!rect) return std::nullopt;
    return rect->CanvasRect().Center();
}
