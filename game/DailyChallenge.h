#pragma once
#include <cstdint>

#include "game/ChallengeStage.h"
#include "game/StageCatalogue.h"

// Builds the challenge of a local day (days since 1970-01-01) from the catalogue's bosses:
// one boss's look, knives and turning, a behaviour drawn from those the catalogue's bosses
// have (its twist, with its banner line), a rim of its own. The draws come from a random
// source seeded by the day alone, so every player gets the same stage that day, and never
// from the shared source, whose draws depend on what else the frame did. A catalogue
// without bosses gives a plain stage of kPlainKnives knives.
class DailyChallenge {
public:
    static constexpr const char* kName = "DAILY CHALLENGE";
    static constexpr int kPlainKnives = 8;

    static ChallengeStage ForDay(std::int64_t day, const StageCatalogue& catalogue);
};
