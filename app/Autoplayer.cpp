#include "app/Autoplayer.h"

#include "engine/core/InputState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "field/DynamicKnifeController.h"
#include "game/GameManager.h"
#include "screens/UIManager.h"

Autoplayer::Autoplayer(AutoplayMode mode, std::uint32_t seed, int reactionMs)
    : mode_(mode), reaction_(static_cast<float>(reactionMs) / 1000, seed) {}

void Autoplayer::Feed(engine::InputState& input) {
    if (pressedAt_) {
        input.Release(*pressedAt_);
        pressedAt_.reset();
        return;
    }
    pressedAt_ = NextTap();
    if (pressedAt_) input.Press(*pressedAt_);
}

std::optional<engine::Vec2> Autoplayer::NextTap() {
    GameManager* game = GameManager::Instance();
    UIManager* screens = UIManager::Instance();
    if (!game || !screens) return std::nullopt;  // the shop, or between loads: nothing to play
    if (game->GameState() != GameState::Playing) {
        tapAt_.reset();
        forecast_.Forget();
    }
    switch (game->GameState()) {
    case GameState::Prepare: return TitleTap(*screens);
    case GameState::GameOver:
    case GameState::Revive: return OfferTaken(*screens);
    case GameState::Playing: return ThrowTap(*game);
    case GameState::FinishState: break;
    }
    return std::nullopt;
}

// The challenge's button is pressed only while the title shows it without its done-mark.
std::optional<engine::Vec2> Autoplayer::TitleTap(const UIManager& screens) {
    const bool undone = screens.dailyDoneIcon && !screens.dailyDoneIcon->ActiveSelf();
    if (!challengeTried_ && undone)
        if (auto tap = ButtonCentre(screens.dailyChallengeBtn)) {
            challengeTried_ = true;
            return tap;
        }
    return ButtonCentre(screens.playBtn);
}

std::optional<engine::Vec2> Autoplayer::ThrowTap(GameManager& game) {
    bool now = false;
    switch (mode_) {
    case AutoplayMode::Careful: now = !game.TouchLocked() && game.CurrentKnife() && game.CurrentKnife()->WouldStick(); break;
    case AutoplayMode::Reckless: now = !game.TouchLocked(); break;
    case AutoplayMode::Human: now = HumanThrowsNow(game); break;
    }
    return now ? std::optional<engine::Vec2>(kThrowPoint) : std::nullopt;
}

// A person judges the chance by the reaction time they are used to, and waits for a path
// that stays clear however quick or slow they turn out to be (a spread either way); the
// tap follows this throw's own reaction time later.
bool Autoplayer::HumanThrowsNow(GameManager& game) {
    forecast_.Watch(game);
    const double now = engine::Time::SinceStart();
    if (tapAt_) {
        if (now + 1e-6 < *tapAt_) return false;
        tapAt_.reset();
        return true;
    }
    if (!ReadyToThrow(game)) return false;
    const float mean = reaction_.Mean(), spread = reaction_.Spread();
    for (float ahead : {mean - spread, mean, mean + spread})
        if (!forecast_.ClearAfter(game, ahead)) return false;
    tapAt_ = now + reaction_.Draw();
    return false;
}

// The revive panel's continue, then the game-over panel's: the continue offered, the daily
// reward when due, the free coins when shown, and restart last. Nothing while a panel is
// away (the reward's coins fly in front of it).
std::optional<engine::Vec2> Autoplayer::OfferTaken(const UIManager& screens) {
    if (screens.reviveUI && screens.reviveUI->ActiveInHierarchy())
        return ButtonCentre(screens.reviveBtn);
    if (screens.dailyRewardBtn && screens.dailyRewardBtn->Interactable())
        if (auto tap = ButtonCentre(&screens.dailyRewardBtn->Object())) return tap;
    if (auto tap = ButtonCentre(screens.freeCoinsBtn)) return tap;
    return ButtonCentre(screens.restartBtn);
}

bool Autoplayer::ReadyToThrow(const GameManager& game) {
    const DynamicKnifeController* knife = game.CurrentKnife();
    if (game.TouchLocked() || !knife || !knife->Object().ActiveInHierarchy()) return false;
    return engine::Vec2::Distance(knife->Object().Position().xy(), game.KnifePosition()) < 1e-3f;
}

// A button shown on screen; nothing for one that is hidden.
std::optional<engine::Vec2> Autoplayer::ButtonCentre(const engine::SceneObject* button) {
    if (!button || !button->ActiveInHierarchy()) return std::nullopt;
    auto* rect = button->GetComponent<engine::UiRect>();
    if (!rect) return std::nullopt;
    return rect->CanvasRect().Center();
}
