/*
 * Counts the stages of a run and keeps the best one in the preference store. ResetState starts the
 * count at 0 and reloads the best; AddState then moves the count, raises its event and passes a
 * new best to UpdateHighState, which stores it before announcing it.
 */
#include "game/StateManager.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/prefs/Preferences.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

namespace QuillmereGames {

void StateManager::Awake() { instance_.Take(*this); }

void StateManager::Start() { ResetState(); }

void StateManager::ResetState() {
    currentState_ = 0;
    const int stored = engine::Preferences::Current().GetInt(HIGHESTSTATE, 0);
    // The game never stores a best stage below 0: one (a tampered store) reads as none, with a
    // warning the first time it is met.
    if (stored < 0 && stored != reportedBest_)
        engine::Log::Warning("The stored best stage " + std::to_string(stored) + " is below 0; it reads as none");
    if (stored < 0) reportedBest_ = stored;
    highestState_ = std::max(stored, 0);
    runStartBest_ = highestState_;
    hasNewBestState_ = false;
    held_ = HeldStage::None;
}

void StateManager::AddState(int amount) {
    // Summed in 64 bits, since INT_MAX plus 1 would overflow an int before the clamp could act.
    std::int64_t next = static_cast<std::int64_t>(currentState_) + amount;
    currentState_ = static_cast<int>(std::clamp<std::int64_t>(next, INT_MIN, INT_MAX));
    StateUpdated.Raise(currentState_);
    // Decided before UpdateHighState raises highestState_ to the same number. The flag itself is
    // set last, so listeners of both events still read its earlier value.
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
