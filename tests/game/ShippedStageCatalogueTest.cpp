#include "game/ShippedStageCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

int RimAtMost(const NormalStateConfig& r) {
    auto greatest = [](int a, int b) { return a < b ? b - 1 : a; };
    return greatest(r.minCoinNumber, r.maxCoinNumber) + greatest(r.minStaticKnifeNumber, r.maxStaticKnifeNumber) +
           greatest(r.minObstacleNumber, r.maxObstacleNumber);
}

TEST(ShippedStageCatalogue, TheFirstStageIsGentleWithNothingOnTheRim) {
    StageCatalogue catalogue = ShippedStageCatalogue::Create();
    const NormalStateConfig& first = catalogue.listNormalStateConfig.front();
    ASSERT_EQ(first.MinState, 1);
    EXPECT_LE(first.MaxKnifeNumber, 6);
    EXPECT_LE(first.MaxTargetRotatingSpeed, 100);
    EXPECT_EQ(RimAtMost(first), 0);
    EXPECT_EQ(first.LerpTypes, std::vector<LerpType>{LerpType::Liner});
}

TEST(ShippedStageCatalogue, NormalStagesClimbInOrder) {
    StageCatalogue catalogue = ShippedStageCatalogue::Create();
    const std::vector<NormalStateConfig>& normal = catalogue.listNormalStateConfig;
    for (std::size_t i = 1; i < normal.size(); ++i) {
        const NormalStateConfig& before = normal[i - 1];
        const NormalStateConfig& r = normal[i];
        EXPECT_EQ(r.MinState, before.MaxState) << i;
        EXPECT_GE(r.MaxKnifeNumber, before.MaxKnifeNumber) << i;
        EXPECT_GT(r.MaxTargetRotatingSpeed, before.MaxTargetRotatingSpeed) << i;
        EXPECT_GE(r.maxStaticKnifeNumber, before.maxStaticKnifeNumber) << i;
        EXPECT_GE(*std::max_element(r.LerpTypes.begin(), r.LerpTypes.end()),
                  *std::max_element(before.LerpTypes.begin(), before.LerpTypes.end())) << i;
        bool obstacles = r.ObstacleFrequency > 0 || r.maxObstacleNumber > 0;
        EXPECT_EQ(obstacles, r.MinState >= 10) << i;
    }
    EXPECT_GT(normal[1].StaticKnifeFrequency, 0);
}

TEST(ShippedStageCatalogue, ABossFollowsEveryFifthStage) {
    StageCatalogue catalogue = ShippedStageCatalogue::Create();
    const std::vector<BossStateConfig>& bosses = catalogue.listBossStateConfig;
    ASSERT_GE(bosses.size(), 10u);
    const std::set<std::string> pictures{"boss_cheese", "boss_shield", "boss_tyre",
                                         "boss_pizza",  "boss_planet", "boss_clock"};
    std::set<std::string> used, names;
    for (std::size_t i = 0; i < bosses.size(); ++i) {
        EXPECT_EQ(bosses[i].FinishedState, 5 * static_cast<int>(i + 1));
        EXPECT_EQ(pictures.count(bosses[i].BossSprite), 1u) << bosses[i].BossSprite;
        used.insert(bosses[i].BossSprite);
        names.insert(bosses[i].BossName);
    }
    EXPECT_EQ(used, pictures);
    EXPECT_EQ(names.size(), bosses.size());
}

} // namespace
