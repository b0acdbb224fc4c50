#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "game/GameState.h"

class GameManager;
namespace QuillmereGames {
class CoinManager;
}

// The --report file: one CSV line per stage attempt, written as the attempt ends, under a
// header line:
//   stage,boss,outcome,knives,seconds,coins,collected,missionCoins,challenge,challengeCoins
// the stage number (0 for the day's challenge), 1 for a boss stage (else 0), cleared, lost or continued (a loss played
// on through the continue, whose play goes on in the next line), the knives thrown, the
// seconds of game time since the previous line (so the column adds up to the time played,
// menus and rewards included), the wallet at the attempt's end, the coins paid into it
// since the previous line, what the daily missions have paid since the program started,
// 1 for an attempt at the day's challenge (else 0), and what the challenge has paid since
// the program started (its reward comes just after its clear's line, so the next line
// counts it). A loss waits for what follows: a continue on the same stage makes it
// "continued"; a new stage, or the end of the run, "lost". A line that cannot be written (a
// full disk) ends the run: a message on stderr and an EndRequest of status 1.
class AttemptReport {
public:
    // Creates (or empties) the file and writes the header; null, with `error` saying why,
    // when it cannot be written.
    static std::unique_ptr<AttemptReport> Create(const std::string& path, std::string& error);
    ~AttemptReport();
    AttemptReport(const AttemptReport&) = delete;
    AttemptReport& operator=(const AttemptReport&) = delete;

    // Once a frame: the knives thrown and the coins paid in since the last look.
    void Observe();

private:
    AttemptReport(std::FILE* file, std::string path);
    struct Line {
        int stage = 0;
        bool boss = false;
        const char* outcome = "";
        std::int64_t knives = 0;
        double seconds = 0;
        int coins = 0;
        std::int64_t collected = 0;
        std::int64_t missionCoins = 0;
        bool challenge = false;
        std::int64_t challengeCoins = 0;
    };

    void OnGameStateChanged(GameState state);
    // The attempt as it stands now, and the counts begun afresh for the next.
    Line Close(const char* outcome);
    void Write(const Line& line);
    void SettleLoss(const char* outcome);

    std::FILE* file_;
    std::string path_;
    bool failed_ = false;  // a line could not be written: the run is asked to end with status 1
    engine::Subscription phase_;
    engine::Ref<GameManager> watched_;
    int knivesLeft_ = 0;
    engine::Ref<QuillmereGames::CoinManager> wallet_;
    int balance_ = 0;
    std::int64_t knives_ = 0;
    std::int64_t collected_ = 0;
    double lineStart_ = 0;  // the game time begins at 0 with the runtime
    // A loss whose outcome waits on what comes next, and the controller it happened under.
    std::optional<Line> loss_;
    engine::Ref<GameManager> lostUnder_;
};
