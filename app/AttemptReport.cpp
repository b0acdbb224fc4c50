/*
 * Builds the report's lines from two sources: each Observe call adds up what has changed in the
 * wallet and the knife counter, and each change of the game's state may close an attempt. Close
 * moves the sums into a line and starts them again. A cleared stage is written at once, while a
 * loss stays in loss_ until SettleLoss gives it its final outcome and writes it. A state change
 * runs Observe first, so the sums are up to date when the line is taken.
 */
#include "app/AttemptReport.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "economy/ChallengeRecord.h"
#include "economy/CoinManager.h"
#include "economy/DailyMissions.h"
#include "engine/platform/EndRequest.h"
#include "engine/platform/ShownText.h"
#include "engine/core/Time.h"
#include "game/GameManager.h"
#include "game/StateManager.h"

using QuillmereGames::CoinManager;

std::unique_ptr<AttemptReport> AttemptReport::Create(const std::string& path, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file || std::fputs("stage,boss,outcome,knives,seconds,coins,collected,missionCoins,challenge,challengeCoins\n", file) < 0 || std::fflush(file) != 0) {
        // The message is built before fclose, which may itself change errno.
        error = "cannot write the report '" + engine::ShownText::Of(path) + "': " + std::strerror(errno);
        if (file) std::fclose(file);
        return nullptr;
    }
    return std::unique_ptr<AttemptReport>(new AttemptReport(file, path));
}

AttemptReport::AttemptReport(std::FILE* file, std::string path)
    : file_(file), path_(std::move(path)),
      phase_(GameManager::GameStateChanged.Scoped(this, &AttemptReport::OnGameStateChanged)) {}

AttemptReport::~AttemptReport() {
    // A loss still pending has to be written while the file is open.
    SettleLoss("lost");
    std::fclose(file_);
}

void AttemptReport::Observe() {
    if (CoinManager* wallet = CoinManager::Instance()) {
        const int balance = wallet->Coins();
        // Only a rise within the same wallet counts: balances of 50, 30 and 45 add 15. A new
        // wallet just sets the balance to compare with.
        if (wallet == wallet_.Get() && balance > balance_) collected_ += balance - balance_;
        wallet_.Reset(wallet);
        balance_ = balance;
    }
    GameManager* game = GameManager::Instance();
    if (!game) return;  // the shop, or between loads
    // Another controller means the lost stage was not played on, so its line goes out before the
    // new one's knives are counted.
    if (loss_ && lostUnder_.Get() != game) SettleLoss("lost");
    const int left = game->KnifeCount();
    // A fall from 7 to 5 adds 2 knives; a rise, or a new controller, only moves the starting
    // point.
    if (game == watched_.Get() && left < knivesLeft_) knives_ += knivesLeft_ - left;
    watched_.Reset(game);
    knivesLeft_ = left;
}

void AttemptReport::OnGameStateChanged(GameState state) {
    Observe();
    switch (state) {
    case GameState::FinishState: Write(Close("cleared")); break;
    case GameState::Revive:
    case GameState::GameOver:
        // The game over that ends a revive offer is the same loss.
        if (!loss_) {
            // Closing twice would replace the line with one whose sums had just been set to 0.
            loss_ = Close("lost");
            lostUnder_.Reset(GameManager::Instance());
        }
        break;
    case GameState::Playing:
        if (loss_ && lostUnder_.Get() == GameManager::Instance()) SettleLoss("continued");
        break;
    case GameState::Prepare: break;
    }
}

AttemptReport::Line AttemptReport::Close(const char* outcome) {
    const GameManager* game = GameManager::Instance();
    const QuillmereGames::StateManager* progress = QuillmereGames::StateManager::Instance();
    const double now = engine::Time::SinceStart();
    const QuillmereGames::DailyMissions* missions = QuillmereGames::DailyMissions::Instance();
    const bool challenge = game && game->IsChallenge();
    Line line{progress && !challenge ? progress->CurrentState() : 0, game && game->IsBossState(), outcome, knives_,
              now - lineStart_, wallet_.Get() ? wallet_->Coins() : 0, collected_, missions ? missions->CoinsPaid() : 0,
              challenge, QuillmereGames::ChallengeRecord::CoinsPaid()};
    // Coins paid in after a loss, while its line still waits, therefore count for the next line.
    knives_ = 0;
    collected_ = 0;
    lineStart_ = now;
    return line;
}

void AttemptReport::SettleLoss(const char* outcome) {
    if (!loss_) return;
    loss_->outcome = outcome;
    Write(*loss_);
    loss_.reset();
    lostUnder_.Reset();
}

void AttemptReport::Write(const Line& line) {
    // After one failure the destructor's last loss adds no line behind the gap and repeats no
    // message.
    if (failed_) return;
    // fprintf may only fill the buffer; the flush after each line makes a full disk show here.
    const bool written = std::fprintf(file_, "%d,%d,%s,%lld,%.3f,%d,%lld,%lld,%d,%lld\n", line.stage, line.boss ? 1 : 0,
                                      line.outcome, static_cast<long long>(line.knives), line.seconds, line.coins,
                                      static_cast<long long>(line.collected), static_cast<long long>(line.missionCoins),
                                      line.challenge ? 1 : 0, static_cast<long long>(line.challengeCoins)) >= 0 &&
                         std::fflush(file_) == 0;
    if (written) return;
    // A report cut short would read as a shorter run: the run ends instead, saying why.
    failed_ = true;
    std::fprintf(stderr, "rimshot: cannot write the report '%s': %s; the run ends\n", engine::ShownText::Of(path_).c_str(),
                 std::strerror(errno));
    engine::EndRequest::Make(1);
}
