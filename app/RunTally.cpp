#include "app/RunTally.h"

#include <cstdio>

#include "economy/Achievements.h"
#include "economy/ChallengeRecord.h"
#include "economy/CoinManager.h"
#include "economy/DailyMissions.h"
#include "engine/platform/DateTime.h"
#include "game/GameManager.h"
#include "game/StateManager.h"

RunTally::RunTally() : phase_(GameManager::GameStateChanged.Scoped(this, &RunTally::OnGameStateChanged)) {}

void RunTally::OnGameStateChanged(GameState state) {
    GameManager* game = GameManager::Instance();
    if (game && game->IsChallenge()) return;  // no stage of the run: the summary's "challenge" tells it
    if (state == GameState::FinishState) {
        ++stagesCleared_;
        if (game && game->IsBossState()) ++bossesCleared_;
    }
    const bool ending = state == GameState::Revive || state == GameState::GameOver;
    if (ending && !inLoss_) ++stagesLost_;
    inLoss_ = ending;
}

// A throw lowers the controller's count by one; a new controller (a new stage) or a
// continue starts the count afresh.
void RunTally::Observe() {
    ObserveWallet();
    GameManager* game = GameManager::Instance();
    if (!game) return;  // the shop, or between loads
    int left = game->KnifeCount();
    if (game == watched_.Get() && left < knivesLeft_) knivesThrown_ += knivesLeft_ - left;
    watched_.Reset(game);
    knivesLeft_ = left;
}

// A rise of the balance since the last frame was paid in; what the wallet held when it was
// first seen (after its first frame, when it has read the store) was not.
void RunTally::ObserveWallet() {
    QuillmereGames::CoinManager* wallet = QuillmereGames::CoinManager::Instance();
    if (!wallet) return;  // before the wallet's first scene
    int balance = wallet->Coins();
    if (wallet == wallet_.Get() && balance > balance_) coinsCollected_ += balance - balance_;
    wallet_.Reset(wallet);
    balance_ = balance;
}

std::string RunTally::Json(std::int64_t frames, double simulatedSeconds, double wallSeconds) const {
    const QuillmereGames::StateManager* progress = QuillmereGames::StateManager::Instance();
    const QuillmereGames::CoinManager* wallet = QuillmereGames::CoinManager::Instance();
    QuillmereGames::DailyMissions* missions = QuillmereGames::DailyMissions::Instance();
    const QuillmereGames::Achievements* achievements = QuillmereGames::Achievements::Instance();
    const std::int64_t today = QuillmereGames::DailyMissions::Today();
    const QuillmereGames::ChallengeRecord::Result challenge = QuillmereGames::ChallengeRecord::Of(today);
    char line[896];
    std::snprintf(line, sizeof line,
                  "{\"frames\":%lld,\"simulatedSeconds\":%.3f,\"wallSeconds\":%.3f,\"stagesCleared\":%lld,"
                  "\"stagesLost\":%lld,\"bossesCleared\":%lld,\"knivesThrown\":%lld,\"coins\":%d,"
                  "\"coinsCollected\":%lld,"
                  "\"challenge\":{\"date\":\"%s\",\"tried\":%s,\"cleared\":%s,\"knives\":%d,\"paid\":%s},"
                  "\"currentState\":%d,\"highestState\":%d,\"missionsDone\":%d,"
                  "\"missionCoins\":%lld,\"achievementsUnlocked\":%d,\"streak\":%d}",
                  static_cast<long long>(frames), simulatedSeconds, wallSeconds,
                  static_cast<long long>(stagesCleared_), static_cast<long long>(stagesLost_),
                  static_cast<long long>(bossesCleared_), static_cast<long long>(knivesThrown_),
                  wallet ? wallet->Coins() : 0, static_cast<long long>(coinsCollected_),
                  engine::DateTime::DateText(today).c_str(), challenge.tried ? "true" : "false",
                  challenge.cleared ? "true" : "false", challenge.knives,
                  QuillmereGames::ChallengeRecord::Done(today) ? "true" : "false", progress ? progress->CurrentState() : 0,
                  progress ? progress->HighestState() : 0,
                  missions ? missions->MissionsDone() : 0, static_cast<long long>(missions ? missions->CoinsPaid() : 0),
                  achievements ? achievements->UnlockedCount() : 0, missions ? missions->StreakDays() : 0);
    return line;
}
