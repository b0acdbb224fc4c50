/*
 * Holds a fixed table of daily missions and picks three of its rows for a given day. The day
 * number seeds a hash that is fed back into itself, and each result, modulo the table size,
 * proposes a row. A proposal whose fact is already drawn is dropped and the hash moves on. Nothing
 * is stored between calls, so the same day and table give the same draw.
 */
#include "economy/MissionCatalogue.h"

#include <algorithm>

namespace {

using Count = MissionKind::Count;

// A well-mixed number from a day, so that days next to each other draw unlike sets.
std::uint64_t Mix(std::uint64_t x) {
    // The addition keeps 0 from mapping to itself; without it day 0 would propose row 0 for ever
    // and the draw would never end.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

} // namespace

const std::vector<MissionKind>& MissionCatalogue::All() {
    // Adding, removing or moving a row changes what days draw, since a row is chosen by index
    // modulo the table's size.
    static const std::vector<MissionKind> kinds{
        {"STICK 300 KNIVES", PlayFact::KnifeStuck, Count::Total, 300, 20},
        {"STICK 800 KNIVES", PlayFact::KnifeStuck, Count::Total, 800, 35},
        {"STICK 150 KNIVES IN A RUN", PlayFact::KnifeStuck, Count::BestRun, 150, 30},
        {"THROW 500 KNIVES", PlayFact::KnifeThrown, Count::Total, 500, 20},
        {"CLEAR 30 STAGES", PlayFact::StageCleared, Count::Total, 30, 20},
        {"CLEAR 80 STAGES", PlayFact::StageCleared, Count::Total, 80, 40},
        {"CLEAR 15 STAGES IN A RUN", PlayFact::StageCleared, Count::BestRun, 15, 25},
        {"CLEAR 20 STAGES, NO CONTINUE", PlayFact::StageClearedClean, Count::Total, 20, 25},
        {"BEAT A BOSS", PlayFact::BossBeaten, Count::Total, 1, 15},
        {"BEAT 6 BOSSES", PlayFact::BossBeaten, Count::Total, 6, 30},
        {"BEAT 3 BOSSES, NO CONTINUE", PlayFact::BossBeatenClean, Count::Total, 3, 30},
        {"STRIKE 25 COINS", PlayFact::CoinStruck, Count::Total, 25, 20},
        {"STRIKE 60 COINS", PlayFact::CoinStruck, Count::Total, 60, 35},
        {"STRIKE 10 COINS IN A RUN", PlayFact::CoinStruck, Count::BestRun, 10, 25},
        {"REACH STAGE 30", PlayFact::StageReached, Count::Highest, 30, 20},
        {"REACH STAGE 60", PlayFact::StageReached, Count::Highest, 60, 35},
        {"PLAY 5 RUNS", PlayFact::RunPlayed, Count::Total, 5, 15},
        {"CONTINUE A STAGE", PlayFact::ContinueUsed, Count::Total, 1, 15},
        {"TAKE THE DAILY REWARD", PlayFact::DailyRewardTaken, Count::Total, 1, 10},
    };
    return kinds;
}

std::array<int, MissionCatalogue::kPerDay> MissionCatalogue::DrawForDay(std::int64_t day) {
    const std::vector<MissionKind>& kinds = All();
    std::array<int, kPerDay> drawn{};
    std::uint64_t state = static_cast<std::uint64_t>(day);
    // The slot advances when a row is accepted; the loop can end because the table covers more
    // than three facts.
    for (int slot = 0; slot < kPerDay;) {
        state = Mix(state);
        const int kind = static_cast<int>(state % kinds.size());
        // Looks at filled slots alone: the rest still hold 0, which would read as row 0 and bar
        // KnifeStuck.
        const bool factTaken = std::any_of(drawn.begin(), drawn.begin() + slot,
                                           [&](int other) { return kinds[other].fact == kinds[kind].fact; });
        if (!factTaken) drawn[static_cast<std::size_t>(slot++)] = kind;
    }
    return drawn;
}
