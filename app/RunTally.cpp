#include "app/RunTally.h"

#include <cstdio>

#include "game/GameManager.h"
#include "game/StateManager.h"

RunTally::RunTally() { GameManager::GameStateChanged.Subscribe(this, &RunTally::OnGameStateChanged); }

RunTally::~RunTally() { GameManager::GameStateChanged.Unsubscribe(this, &RunTally::OnGameStateChanged); }

void RunTally::OnGameStateChanged(GameState state) {
    GameManager* game = GameManager::Instance();
    if (state == GameState::FinishState) {
        ++stagesCleared_;
        if (game && game->IsBossState()) ++bossesCleared_;
    }
    if (state == GameState::GameOver) ++stagesLost_;
}

// A throw lowers the controller's count by one; a new controller (a new stage) or a
// continue starts the count afresh.
void RunTally::Observe() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    int left = game->KnifeCount();
    if (game == watched_.Get() && left < knivesLeft_) knivesThrown_ += knivesLeft_ - left;
    watched_.Reset(game);
    knivesLeft_ = left;
}

std::string RunTally::Json(std::int64_t frames, double simulatedSeconds, double wallSeconds) const {
    const QuillmereGames::StateManager* progress = QuillmereGames::StateManager::Instance();
    char line[512];
    std::snprintf(line, sizeof line,
                  "{\"frames\":%lld,\"simulatedSeconds\":%.3f,\"wallSeconds\":%.3f,\"stagesCleared\":%lld,"
                  "\"stagesLost\":%lld,\"bossesCleared\":%lld,\"knivesThrown\":%lld,\"currentState\":%d,"
                  "\"highestState\":%d}",
                  static_cast<long long>(frames), simulatedSeconds, wallSeconds,
                  static_cast<long long>(stagesCleared_), static_cast<long long>(stagesLost_),
                  static_cast<long long>(bossesCleared_), static_cast<long long>(knivesThrown_),
                  progress ? progress->CurrentState() : 0, progress ? progress->HighestState() : 0);
    return line;
}
