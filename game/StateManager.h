#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/OldestWins.h"

namespace QuillmereGames {

// The stage number of the current run of play and the best stage ever reached, which is
// kept in the preference store. One store serves the whole run of the program: the first
// one survives scene loads, and a store that arrives with a later load destroys its own
// object at once. Before its first frame the store resets itself, so the best stage is
// loaded before any stage is chosen.
//
// It also holds the stage that was chosen and has not been played out yet (neither cleared
// nor lost), so that a load of the gameplay scene that begins no new stage (a return from
// the shop) builds that stage again instead of moving on.
class StateManager : public engine::Cloneable<StateManager, engine::Behaviour> {
public:
    // The surviving store; null before one exists.
    static StateManager* Instance() { return instance_.Get(); }

    // Raised with the new stage number by every AddState.
    inline static engine::Event<int> StateUpdated;
    // Raised with the new best stage when one is stored.
    inline static engine::Event<int> HighestStateUpdated;

    // 0 when no stage has been chosen since the last reset.
    int CurrentState() const { return currentState_; }
    int HighestState() const { return highestState_; }
    // True when the last AddState set a new best.
    bool HasNewBestState() const { return hasNewBestState_; }
    // True when the best stage has moved since the last ResetState (the run's beginning).
    bool BestMovedThisRun() const { return highestState_ > runStartBest_; }

    // Back to no stage (none held), the best stage read again from the store; raises nothing.
    void ResetState();
    // Moves the stage number on (saturating at the 32-bit limits), then stores a new best.
    void AddState(int amount);
    // Stores and announces the value when it beats the best stage; otherwise does nothing.
    void UpdateHighState(int newHighState);

    // What kind of stage waits to be played out under CurrentState; None once it was
    // cleared (EndStage) or lost (ResetState).
    enum class HeldStage { None, Normal, Boss };
    HeldStage Held() const { return held_; }
    void Hold(HeldStage stage) { held_ = stage; }
    // The waiting stage is cleared: the next load chooses the next one.
    void EndStage() { held_ = HeldStage::None; }

    void Awake() override;
    void Start() override;

private:
    static constexpr const char* HIGHESTSTATE = "HIGHESTSTATE";
    inline static engine::OldestWins<StateManager, engine::NewcomerRemoval::AtOnce> instance_;

    int currentState_ = 0;
    int highestState_ = 0;
    int reportedBest_ = 0;  // the stored best stage below 0 last warned about
    int runStartBest_ = 0;
    bool hasNewBestState_ = false;
    HeldStage held_ = HeldStage::None;
};

} // namespace QuillmereGames
