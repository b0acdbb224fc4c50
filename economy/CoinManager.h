#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/OldestWins.h"

#include <cstdint>

namespace QuillmereGames {

// The player's coin balance, kept in the preference store under "QUILLMERE_COINS" and
// written there on every change. One wallet serves the whole run of the program: the
// first one survives scene loads, and a wallet that arrives with a later load destroys its
// own object at once. Before its first frame the wallet loads the stored balance (or
// initialCoins when none is stored); until then Coins reads 0.
//
// The balance may go negative (callers that spend check it first); it saturates at the
// 32-bit limits instead of wrapping round. A stored balance below 0 (a tampered store) loads
// as 0, with a warning.
class CoinManager : public engine::Cloneable<CoinManager, engine::Behaviour> {
public:
    static CoinManager* Instance() { return instance_.Get(); }

    // Raised with the new balance after every change.
    inline static engine::Event<int> CoinsUpdated;

    // The balance a player starts with when nothing is stored.
    int initialCoins = 0;

    int Coins() const { return currentCoins; }
    // The balance as the counter shows it: Coins() less the coins of a payout still counting
    // up (see CountUp).
    int ShownCoins() const;
    // The last `amount` coins credited are shown arriving: the shown balance lags that many
    // behind and catches up one coin a frame once `delay` seconds of game time have passed.
    // Only the picture: the wallet holds the coins already, so ending the program meanwhile
    // loses none.
    void CountUp(int amount, float delay);

    // Coins paid in (any positive AddCoins) since the run of play began; BeginRun starts
    // the count again (the game does at each game over, once the screens have read it).
    int RunEarned() const { return runEarned_; }
    void BeginRun() { runEarned_ = 0; }

    void AddCoins(int amount);
    void RemoveCoins(int amount);
    // Reads the stored balance again; writes and raises nothing.
    void ResetCoins();

    // The free-coins offer comes at most once every kFreeCoinsPlaySeconds of play (scaled
    // game time, which stands still while the game is paused or away), the first once that
    // long has been played: losing on purpose pays no better than playing. The play counted
    // towards it is kept under kFreeCoinsPlayedKey every kFreeCoinsSaveSeconds and when the
    // offer is taken, so short sessions add up across program starts (a kill loses at most
    // the last few seconds).
    static constexpr float kFreeCoinsPlaySeconds = 600;
    static constexpr float kFreeCoinsSaveSeconds = 10;
    static constexpr const char* kFreeCoinsPlayedKey = "FREE_COINS_PLAYED";
    bool FreeCoinsOffered() const;
    // Seconds of play until the offer comes; 0 when it is offered.
    float FreeCoinsWait() const;
    // Pays the offer and starts its wait again; nothing while it is not offered.
    void TakeFreeCoins(int amount);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static constexpr const char* PPK_COINS = "QUILLMERE_COINS";
    inline static engine::OldestWins<CoinManager, engine::NewcomerRemoval::AtOnce> instance_;

    void SetCoins(std::int64_t coins);

    int currentCoins = 0;
    int reportedCoins_ = 0;     // the stored balance below 0 last warned about
    int runEarned_ = 0;
    int countingUp_ = 0;        // coins credited that the counter does not show yet
    float countUpWait_ = 0;     // game time before the counter starts catching up
    // Play counted before this run of the program's count began (the stored value, or 0
    // once the offer is taken), and when this run's count began.
    float freeCoinsPlayedBefore_ = 0;
    float freeCoinsCountFrom_ = 0;
    float freeCoinsSavedAt_ = 0;
    float FreeCoinsPlayed() const;
    void SaveFreeCoinsPlayed();
};

} // namespace QuillmereGames
