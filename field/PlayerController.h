#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/NewestWins.h"
#include "engine/core/ProcessValue.h"
#include "field/PlayerState.h"
#include "game/GameState.h"

// The player's life state: Prepare with the Prepare phase, Living with Playing; Die at
// creation and through the debug key: O pressed while playing, with a knife waiting to be
// thrown, kills the player and opens the revive phase. The key answers only in a run started with debug keys (--debug-keys),
// so that a player who misses P does not end the stage. Nothing else in the game reads the
// state. The newest controller wins:
// a newcomer destroys the older one's whole object at once.
class PlayerController : public engine::Cloneable<PlayerController, engine::Behaviour> {
public:
    static PlayerController* Instance() { return instance_.Get(); }
    // Raised with the new state on every real change.
    inline static engine::Event<::PlayerState> PlayerStateChanged;

    ::PlayerState PlayerState() const { return playerState; }
    // For the whole run of the program; off until set.
    static void SetDebugKeys(bool on) { debugKeys_ = on; }
    static bool DebugKeys() { return debugKeys_; }

    void Awake() override;
    void Update() override;

private:
    inline static engine::NewestWins<PlayerController> instance_;
    inline static engine::ProcessValue<bool> debugKeys_{false};

    void SetPlayerState(::PlayerState value);
    void PlayerPrepare() { SetPlayerState(::PlayerState::Prepare); }
    void PlayerLiving() { SetPlayerState(::PlayerState::Living); }
    void OnGameStateChanged(GameState state);

    ::PlayerState playerState = ::PlayerState::Die;
};
