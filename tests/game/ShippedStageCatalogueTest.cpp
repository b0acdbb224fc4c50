#include "game/ShippedStageCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <set>
#include <string>
#include <vector>

#include "art/PictureNames.h"
#include "field/TargetController.h"
#include "game/StageCatalogueValidator.h"

namespace {

using Validator = StageCatalogueValidator;

int RimAtMost(const NormalStateConfig& r) {
    auto greatest = [](int a, int b) { return a < b ? b - 1 : a; };
    return greatest(r.minCoinNumber, r.maxCoinNumber) + greatest(r.minStaticKnifeNumber, r.maxStaticKnifeNumber) +
           greatest(r.minObstacleNumber, r.maxObstacleNumber);
}

const NormalStateConfig& Covering(const StageCatalogue& c, int stage) {
    for (const NormalStateConfig& r : c.listNormalStateConfig)
        if (r.MinState <= stage && stage < r.MaxState) return r;
    throw std::out_of_range("no record covers stage " + std::to_string(stage));
}

// The validator passes it, and what it checks holds where the catalogue promises more: no
// stage over the rim's positions, and on the first twenty stages no frame-to-frame change
// of turning speed over the limit, at the target's own smallest turn.
TEST(ShippedStageCatalogue, PassesTheValidatorWithEasedTurnsWhereThePlayerLearns) {
    const StageCatalogue c = ShippedStageCatalogue::Create();
    EXPECT_EQ(Validator::Problems(c), std::vector<std::string>{});
    EXPECT_EQ(TargetController().minRotatingAngle, Validator::SmallestTurn) << "the validator's turns are the target's";
    for (int stage = 1; stage <= Validator::LearningStages; ++stage) {
        const NormalStateConfig& r = Covering(c, stage);
        EXPECT_LE(Validator::GreatestTurnJump(static_cast<float>(r.MaxTargetRotatingSpeed - 1), r.LerpTypes),
                  Validator::TurnJumpLimit) << stage;
    }
    for (const NormalStateConfig& r : c.listNormalStateConfig) EXPECT_LE(RimAtMost(r), Validator::RimPositions) << r.MinState;
    for (const BossStateConfig& b : c.listBossStateConfig)
        EXPECT_LE(b.CoinNumber + b.StaticKnifeNumber + b.ObstacleNumber, Validator::RimPositions) << b.FinishedState;
}

// The validator's measure itself: an eased turn hands over smoothly, a linear one reverses
// at full speed in one frame, and an eased start from rest still jumps at speed.
TEST(ShippedStageCatalogue, TheTurnJumpMeasureTellsEasedTurnsFromSuddenOnes) {
    EXPECT_LT(Validator::GreatestTurnJump(100, {LerpType::EaseInOutQuad}), 20);
    EXPECT_NEAR(Validator::GreatestTurnJump(100, {LerpType::Liner}), 200, 1) << "a reversal: +100 to -100";
    EXPECT_GT(Validator::GreatestTurnJump(100, {LerpType::EaseInOutQuad, LerpType::EaseOutQuad}), 150);
    EXPECT_GT(Validator::GreatestTurnJump(200, {LerpType::EaseInOutCubic}), Validator::TurnJumpLimit)
        << "too fast a cubic over the shortest turn";
}

TEST(ShippedStageCatalogue, TheFirstStagesAreGentleAndTheClimbNeverGoesBack) {
    const StageCatalogue c = ShippedStageCatalogue::Create();
    const std::vector<NormalStateConfig>& normal = c.listNormalStateConfig;
    const NormalStateConfig& first = normal.front();
    ASSERT_EQ(first.MinState, 1);
    EXPECT_LE(first.MaxKnifeNumber, 6);
    EXPECT_LE(first.MaxTargetRotatingSpeed, 80);
    EXPECT_EQ(first.maxStaticKnifeNumber + first.maxObstacleNumber, 0) << "nothing in the way on the first stages";
    EXPECT_EQ(first.LerpTypes, std::vector<LerpType>{LerpType::EaseInOutQuad});
    for (std::size_t i = 1; i < normal.size(); ++i) {
        const NormalStateConfig& before = normal[i - 1];
        const NormalStateConfig& r = normal[i];
        EXPECT_EQ(r.MinState, before.MaxState) << i;
        EXPECT_GE(r.MinKnifeNumber, before.MinKnifeNumber) << i;
        EXPECT_GE(r.MinTargetRotatingSpeed, before.MinTargetRotatingSpeed) << i;
        EXPECT_GE(r.maxStaticKnifeNumber, before.maxStaticKnifeNumber) << i;
        EXPECT_GE(r.StaticKnifeFrequency, before.StaticKnifeFrequency) << i;
        EXPECT_EQ(r.maxObstacleNumber > 0, r.MinState > 10) << "obstacles from stage 11: " << i;
    }
    EXPECT_EQ(normal.back().MaxState, INT_MAX);
}

// From the hardest stage on, every record plays the same, only its look changes; that
// includes everything after the last boss.
TEST(ShippedStageCatalogue, AfterTheLastBossNormalStagesGoOnAtTheHardestSettings) {
    const StageCatalogue c = ShippedStageCatalogue::Create();
    const NormalStateConfig& hardest = Covering(c, ShippedStageCatalogue::kHardestFrom);
    for (int stage : {ShippedStageCatalogue::kHardestFrom + 7, ShippedStageCatalogue::kLastBoss,
                      ShippedStageCatalogue::kLastBoss + 1, 5000, INT_MAX - 1}) {
        const NormalStateConfig& r = Covering(c, stage);
        EXPECT_EQ(r.MinKnifeNumber, hardest.MinKnifeNumber) << stage;
        EXPECT_EQ(r.MaxTargetRotatingSpeed, hardest.MaxTargetRotatingSpeed) << stage;
        EXPECT_EQ(r.maxStaticKnifeNumber, hardest.maxStaticKnifeNumber) << stage;
        EXPECT_EQ(r.maxObstacleNumber, hardest.maxObstacleNumber) << stage;
        EXPECT_EQ(r.LerpTypes, hardest.LerpTypes) << stage;
    }
    EXPECT_LT(Covering(c, 30).MaxTargetRotatingSpeed, hardest.MaxTargetRotatingSpeed) << "a climb before the level";
    const std::set<int> saved(c.listSavedState.begin(), c.listSavedState.end());
    for (int stage : {ShippedStageCatalogue::kLastBoss + 5, 2000, ShippedStageCatalogue::kLooksUntil})
        EXPECT_EQ(saved.count(stage), 1u) << "a loss past the last boss goes back five stages at most: " << stage;
}

// A boss after every fifth stage to stage 1,000, each a checkpoint and a step harder than
// the stages before it, drawn from the boss pictures in turn (the first come back only
// after stage 120), each boss in front of a sky of its own, no name twice.
TEST(ShippedStageCatalogue, ABossFollowsEveryFifthStageToStageOneThousand) {
    const StageCatalogue c = ShippedStageCatalogue::Create();
    const std::vector<BossStateConfig>& bosses = c.listBossStateConfig;
    ASSERT_EQ(bosses.size(), static_cast<std::size_t>(ShippedStageCatalogue::kLastBoss / 5));
    const std::set<std::string> pictures(art::PictureNames::Bosses.begin(), art::PictureNames::Bosses.end());
    ASSERT_GE(pictures.size(), 24u);
    std::set<std::string> used, names;
    std::map<std::string, std::string> skyOf;
    const std::vector<std::string> drawn = art::PictureNames::All();
    for (std::size_t i = 0; i < bosses.size(); ++i) {
        const BossStateConfig& b = bosses[i];
        EXPECT_EQ(b.FinishedState, 5 * static_cast<int>(i + 1));
        EXPECT_NE(std::find(c.listSavedState.begin(), c.listSavedState.end(), b.FinishedState), c.listSavedState.end());
        EXPECT_EQ(pictures.count(b.BossSprite), 1u) << b.BossSprite;
        used.insert(b.BossSprite);
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), b.BackdropSprite), drawn.end()) << b.BackdropSprite;
        const auto [kept, first] = skyOf.emplace(b.BossSprite, b.BackdropSprite);
        EXPECT_EQ(kept->second, b.BackdropSprite) << "one sky for " << b.BossSprite;
        if (first) {
            EXPECT_EQ(std::count_if(skyOf.begin(), skyOf.end(), [&b](const auto& s) { return s.second == b.BackdropSprite; }), 1)
                << "a sky of its own: " << b.BossSprite;
        } else {
            EXPECT_GT(b.FinishedState, 120) << "came back early: " << b.BossSprite;
        }
        EXPECT_TRUE(names.insert(b.BossName).second) << "twice: " << b.BossName;
        const NormalStateConfig& before = Covering(c, b.FinishedState);
        EXPECT_GT(b.KnifeNumber, before.MinKnifeNumber) << b.FinishedState;
        EXPECT_GE(b.MinRotatingSpeed, before.MinTargetRotatingSpeed) << b.FinishedState;
        EXPECT_GE(b.CoinNumber, before.maxCoinNumber) << "more coins on a boss: " << b.FinishedState;
    }
    EXPECT_EQ(used, pictures);
    const std::size_t back = pictures.size();
    EXPECT_EQ(bosses[back].BossSprite, bosses[0].BossSprite);
    EXPECT_NE(bosses[back].BossName.find(bosses[0].BossName), std::string::npos) << "the same boss, come back";
    EXPECT_NE(bosses[back].BossName, bosses[0].BossName);
}

// Each range of ten stages has its look, the next one another wood and another sky; the
// eight woods and eight skies, all pictures the art kit draws, meet in pairings that do not
// come back within 60 stages, up to stage kLooksUntil (beyond it one record goes on for ever).
TEST(ShippedStageCatalogue, LooksChangeEveryTenStagesAndNoPairingComesBackSoon) {
    const StageCatalogue c = ShippedStageCatalogue::Create();
    std::set<std::string> targets, backdrops;
    std::map<std::pair<std::string, std::string>, int> lastSeen;
    for (int stage = 1; stage < ShippedStageCatalogue::kLooksUntil; stage += 10) {
        const NormalStateConfig& r = Covering(c, stage);
        EXPECT_EQ(r.TargetSprite, Covering(c, stage + 9).TargetSprite) << stage;
        EXPECT_NE(r.TargetSprite, Covering(c, stage + 10).TargetSprite) << stage;
        EXPECT_NE(r.BackdropSprite, Covering(c, stage + 10).BackdropSprite) << stage;
        const auto pairing = std::make_pair(r.TargetSprite, r.BackdropSprite);
        if (lastSeen.count(pairing)) {
            EXPECT_GT(stage - lastSeen[pairing], 60) << pairing.first << " " << pairing.second;
        }
        lastSeen[pairing] = stage;
        targets.insert(r.TargetSprite);
        backdrops.insert(r.BackdropSprite);
    }
    EXPECT_EQ(targets, std::set<std::string>(art::PictureNames::Targets.begin(), art::PictureNames::Targets.end()));
    EXPECT_EQ(backdrops, std::set<std::string>(art::PictureNames::Backdrops.begin(), art::PictureNames::Backdrops.end()));
    EXPECT_GE(targets.size(), 8u);
    EXPECT_GE(backdrops.size(), 8u);
    EXPECT_GT(lastSeen.size(), 60u) << "the woods and skies are combined, not paired for good";
}

} // namespace
