/*
 * Builds a day's stage through a fixed chain of draws from one seeded source: boss, speed, twist,
 * layout, then turn. Each draw moves the source on, so adding, dropping or reordering one changes
 * what follows for the same day. The catalogue's content and order count too, since the draws
 * index its bosses.
 */
#include "game/DailyChallenge.h"

#include <algorithm>
#include <vector>

#include "engine/core/RandomSource.h"
#include "game/RimGeometry.h"

namespace {

// The day spread over the seed's bits, so neighbouring days start far apart.
std::uint32_t SeedOf(std::int64_t day) {
    // Unsigned arithmetic wraps, so a negative day also gives a defined seed.
    std::uint64_t x = static_cast<std::uint64_t>(day) + 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>(x ^ (x >> 31));
}

// The bosses that have a behaviour, one for each behaviour, in catalogue order.
std::vector<const BossStateConfig*> Twists(const StageCatalogue& catalogue) {
    // The pointers lead into the catalogue's own list and hold only while that list is unchanged.
    std::vector<const BossStateConfig*> twists;
    for (const BossStateConfig& boss : catalogue.listBossStateConfig) {
        const bool known = std::any_of(twists.begin(), twists.end(),
                                       [&](const BossStateConfig* t) { return t->Behaviour == boss.Behaviour; });
        if (boss.Behaviour != BossBehaviour::None && !known) twists.push_back(&boss);
    }
    return twists;
}

// A few pre-stuck knives, an obstacle or none and a coin or two, each at a free place.
RimLayout DrawLayout(engine::RandomSource& random) {
    RimLayout layout{"daily", std::string(static_cast<std::size_t>(RimGeometry::kPlaces), RimLayout::kFree)};
    // A braced list is evaluated left to right, which fixes the order of the three draws.
    const std::pair<char, int> kinds[] = {
        {RimLayout::kKnife, random.Range(1, 4)}, {RimLayout::kObstacle, random.Range(0, 2)}, {RimLayout::kCoin, random.Range(1, 3)}};
    for (const auto& [kind, count] : kinds) {
        for (int placed = 0; placed < count;) {
            char& place = layout.Places[static_cast<std::size_t>(random.Range(0, RimGeometry::kPlaces))];
            // A taken place is drawn again, which ends only while free places remain: up to 3 + 1
            // + 2 = 6 are needed.
            if (place != RimLayout::kFree) continue;
            place = kind;
            ++placed;
        }
    }
    return layout;
}

} // namespace

ChallengeStage DailyChallenge::ForDay(std::int64_t day, const StageCatalogue& catalogue) {
    engine::RandomSource random(SeedOf(day));
    ChallengeStage challenge;
    BossStateConfig& stage = challenge.Stage;
    const std::vector<BossStateConfig>& bosses = catalogue.listBossStateConfig;
    if (bosses.empty()) {
        stage.KnifeNumber = kPlainKnives;
        stage.LerpTypes = {LerpType::Liner};
    } else {
        stage = bosses[static_cast<std::size_t>(random.Range(0, static_cast<int>(bosses.size())))];
        stage.MinRotatingSpeed = random.Range(stage.MinRotatingSpeed, stage.MaxRotatingSpeed);
        // Equal bounds pin the speed for the stage's later draw between them: 120 drawn from 100
        // to 140 becomes 120 and 120.
        stage.MaxRotatingSpeed = stage.MinRotatingSpeed;
    }
    stage.BossName = kName;
    // The boss's own counts are dropped because the layout alone fills the rim.
    stage.CoinNumber = stage.StaticKnifeNumber = stage.ObstacleNumber = 0;
    const std::vector<const BossStateConfig*> twists = Twists(catalogue);
    stage.Behaviour = BossBehaviour::None;
    stage.BehaviourLine.clear();
    if (!twists.empty()) {
        const BossStateConfig& twist = *twists[static_cast<std::size_t>(random.Range(0, static_cast<int>(twists.size())))];
        stage.Behaviour = twist.Behaviour;
        stage.BehaviourLine = twist.BehaviourLine;
    }
    challenge.Layout = DrawLayout(random);
    challenge.Turn = random.Range(0, RimGeometry::kPlaces);
    return challenge;
}
