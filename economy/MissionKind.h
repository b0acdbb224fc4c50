#pragma once
#include <string>

#include "economy/PlayFact.h"

// One kind of daily mission: the fact it counts, how it counts it and how far, and the coins
// it pays once done.
struct MissionKind {
    enum class Count {
        // Every report of the day adds up.
        Total,
        // The most one run of play gathered (a run ends with its game over).
        BestRun,
        // The largest amount reported (a stage number).
        Highest,
    };
    // What the title and the toast say, upper case: "STICK 300 KNIVES".
    std::string text;
    PlayFact fact = PlayFact::KnifeStuck;
    Count count = Count::Total;
    int target = 1;
    int reward = 0;
};
