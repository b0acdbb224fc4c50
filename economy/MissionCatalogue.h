#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "economy/MissionKind.h"

// The kinds of daily mission, and the three of them a local day draws. Each is sized to what
// the model player (scripts/balance) does in one or two sessions of twenty minutes: it sticks
// about 70 knives, clears about 8 stages and strikes about 2 coins a minute.
class MissionCatalogue {
public:
    static constexpr int kPerDay = 3;

    static const std::vector<MissionKind>& All();
    // The day's three kinds, indices into All(): the same for every player on that date
    // (days since 1970-01-01), no two counting the same fact.
    static std::array<int, kPerDay> DrawForDay(std::int64_t day);
};
