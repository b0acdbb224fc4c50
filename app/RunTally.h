#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "economy/CoinManager.h"
#include "game/GameManager.h"

// What a run of play came to: stages cleared and lost, bosses beaten, knives thrown, coins
// paid into the wallet, read from the game's phase changes and, once per frame, from the
// game controller's count of knives left and the wallet's balance. Counts from its making
// to its end. The day's challenge is no stage of the run (its knives and coins count; its
// result is the summary's "challenge"). A stage is lost when play gives way to the revive offer or to a game over;
// the game over that ends an offer is the same loss, and a continued stage that is lost
// again is lost again.
class RunTally {
public:
    RunTally();
    RunTally(const RunTally&) = delete;
    RunTally& operator=(const RunTally&) = delete;

    // After each frame.
    void Observe();

    std::int64_t StagesEnded() const { return stagesCleared_ + stagesLost_; }
    std::int64_t StagesCleared() const { return stagesCleared_; }
    std::int64_t StagesLost() const { return stagesLost_; }
    std::int64_t BossesCleared() const { return bossesCleared_; }
    std::int64_t KnivesThrown() const { return knivesThrown_; }
    std::int64_t CoinsCollected() const { return coinsCollected_; }

    // One line of JSON with the counts, the run's length, the wallet, the state of the day's
    // challenge (ChallengeRecord), the stage numbers, and today's missions done, the coins the
    // missions paid, the achievements unlocked and the streak.
    std::string Json(std::int64_t frames, double simulatedSeconds, double wallSeconds) const;

private:
    void OnGameStateChanged(GameState state);
    void ObserveWallet();

    std::int64_t stagesCleared_ = 0;
    std::int64_t stagesLost_ = 0;
    bool inLoss_ = false;  // since the last loss, play has not begun again
    std::int64_t bossesCleared_ = 0;
    std::int64_t knivesThrown_ = 0;
    engine::Ref<GameManager> watched_;
    int knivesLeft_ = 0;
    std::int64_t coinsCollected_ = 0;
    engine::Ref<QuillmereGames::CoinManager> wallet_;
    int balance_ = 0;
    engine::Subscription phase_;
};
