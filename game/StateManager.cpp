#include "game/StateManager.h"

#include "engine/core/SceneObject.h"
#include "engine/prefs/Preferences.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace QuillmereGames {

void StateManager::Awake() { instance_.Take(*this); }

void StateManager::Start() { ResetState(); }

void StateManager::ResetState() {
    currentState_ = 0;
    highestState_ = engine::Preferences::Current().GetInt(HIGHESTSTATE, 0);
    runStartBest_ = highestState_;
    hasNewBestState_ = false;
    held_ = HeldStage::None;
}

void StateManager::AddState(int amount) {
    std::int64_t next = static_cast<std::int64_t>(currentState_) + amount;
    currentState_ = static_cast<int>(std::clamp<std::int64_t>(next, INT_MIN, INT_MAX));
    StateUpdated.Raise(currentState_);
    bool newBest = currentState_ > highestState_;
    if (newBest) UpdateHighState(currentState_);
    hasNewBestState_ = newBest;
}

void StateManager::UpdateHighState(int newHighState) {
    if (newHighState <= highestState_) return;
    highestState_ = newHighState;
    engine::Preferences::Current().SetInt(HIGHESTSTATE, newHighState);
    HighestStateUpdated.Raise(highestState_);
}

} // namespace QuillmereGames
