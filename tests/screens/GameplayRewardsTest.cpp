#include <gtest/gtest.h>

#include "economy/CoinManager.h"
#include "economy/DailyMissions.h"
#include "economy/DailyRewardManager.h"
#include "engine/core/Time.h"
#include "tests/screens/GameplayScreensDriver.h"

namespace screens::test {
namespace {

using QuillmereGames::CoinManager;
using QuillmereGames::DailyRewardManager;

int Coins() { return CoinManager::Instance()->Coins(); }

// What today's missions done have paid, their streak's bonus with them.
int MissionCoins() {
    QuillmereGames::DailyMissions& missions = *QuillmereGames::DailyMissions::Instance();
    int paid = missions.StreakBonusPaidToday() ? missions.StreakBonus() : 0;
    for (const auto& mission : missions.Missions()) paid += mission.done ? mission.kind->reward : 0;
    return paid;
}

bool RewardButtonTakesTaps(const GameplayScreensDriver& d) {
    return d.harness.FindObject("DailyRewardBtn")->GetComponent<engine::UiButton>()->Interactable();
}

struct RewardPeriod {
    int hours, minutes, seconds;
    const char* label;
};

TEST(GameplayRewards, TheDailyRewardSaysGrapThenCountsDownTheHoursMinutesAndSeconds) {
    for (RewardPeriod period : {RewardPeriod{6, 0, 0, "6:0:0"}, RewardPeriod{25, 0, 7, "1:0:7"},
                                RewardPeriod{0, 90, 5, "1:30:5"}}) {
        GameplayScreensDriver d;
        ASSERT_NO_FATAL_FAILURE(d.Play());
        ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
        EXPECT_EQ(d.Screens().dailyRewardText->Text(), "Grap");
        EXPECT_TRUE(RewardButtonTakesTaps(d));
        DailyRewardManager& reward = *DailyRewardManager::Instance();
        reward.rewardHours = period.hours;
        reward.rewardMinutes = period.minutes;
        reward.rewardSeconds = period.seconds;
        const std::int64_t pressedAt = 1'700'000'000;
        d.harness.SetUnixSeconds(pressedAt);
        ASSERT_TRUE(d.Press("DailyRewardBtn"));
        EXPECT_EQ(d.Screens().dailyRewardText->Text(), period.label);
        EXPECT_FALSE(RewardButtonTakesTaps(d));
        d.harness.SetUnixSeconds(pressedAt + period.hours * 3600 + period.minutes * 60 + period.seconds + 1);
        d.harness.Step();
        EXPECT_EQ(d.Screens().dailyRewardText->Text(), "Grap") << period.label;
        EXPECT_TRUE(RewardButtonTakesTaps(d));
    }
}

TEST(GameplayRewards, TheDailyRewardPaysItsCoinsOnePerFrameAfterHalfASecondWithThePanelAway) {
    GameplayScreensDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
    ASSERT_EQ(Coins(), 0);
    ASSERT_TRUE(d.Press("DailyRewardBtn"));
    EXPECT_FALSE(d.Shown("GameOverUI")) << "out of the coins' way";
    const int missions = MissionCoins();  // a mission to take the reward pays at once
    d.harness.StepSeconds(0.45);
    EXPECT_EQ(Coins(), missions);
    d.harness.StepSeconds(0.1);
    EXPECT_GT(Coins(), missions);
    const int early = Coins();
    d.harness.Step();
    EXPECT_EQ(Coins(), early + 1);
    d.harness.StepSeconds(2.5);
    EXPECT_TRUE(d.Shown("GameOverUI"));
    const int reward = Coins() - missions;
    EXPECT_EQ(reward % 5, 0);
    EXPECT_GE(reward, 50);
    EXPECT_LE(reward, 100);
    EXPECT_EQ(d.TextOf("CoinsTxt"), std::to_string(Coins()));
}

int Interstitials(const GameplayScreensDriver& d) {
    int shown = 0;
    for (const engine::AdsCall& call : d.harness.AdsCalls())
        shown += call.kind == engine::AdsCall::Kind::Show && call.argument.rfind("Interstitial_", 0) == 0;
    return shown;
}

// Restart, and the next loss's game-over panel up.
void RestartAndLose(GameplayScreensDriver& d) {
    ASSERT_TRUE(d.Press("RestartBtn"));
    ASSERT_TRUE(d.StepUntilNextLoadPlays(120));
    ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
}

// Ten minutes of play pass on the game-over panel, then the next loss.
void PlayTenMinutesAndLose(GameplayScreensDriver& d) {
    d.harness.StepSeconds(CoinManager::kFreeCoinsPlaySeconds);
    ASSERT_NO_FATAL_FAILURE(RestartAndLose(d));
}

// Losing on purpose pays no better than playing: the free coins come at most once every
// ten minutes of play, whatever the restarts, the first once ten minutes have been played.
TEST(GameplayRewards, FreeCoinsAreOfferedAtMostOnceEveryTenMinutesOfPlay) {
    GameplayScreensDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
    EXPECT_FALSE(d.Shown("FreeCoinsBtn")) << "not in the first ten minutes";
    ASSERT_NO_FATAL_FAILURE(RestartAndLose(d));
    EXPECT_FALSE(d.Shown("FreeCoinsBtn")) << "a restart brings no offer";
    ASSERT_NO_FATAL_FAILURE(PlayTenMinutesAndLose(d));
    ASSERT_TRUE(d.Shown("FreeCoinsBtn"));
    const int before = Coins();
    ASSERT_TRUE(d.Press("FreeCoinsBtn"));
    EXPECT_EQ(Coins(), before + 10);
    EXPECT_FALSE(d.Shown("FreeCoinsBtn")) << "paid once";
    d.Screens().FreeCoinsBtn();
    EXPECT_EQ(Coins(), before + 10) << "the handler pays nothing while the offer is not made";
    d.harness.StepSeconds(CoinManager::kFreeCoinsPlaySeconds - 30);
    ASSERT_NO_FATAL_FAILURE(RestartAndLose(d));
    EXPECT_FALSE(d.Shown("FreeCoinsBtn")) << "not yet ten minutes since they were taken";
    ASSERT_NO_FATAL_FAILURE(PlayTenMinutesAndLose(d));
    EXPECT_TRUE(d.Shown("FreeCoinsBtn"));
}

TEST(GameplayRewards, FreeCoinsPayTenWhetherOrNotTheAdvertisementIsShown) {
    for (bool adDue : {false, true}) {
        GameplayScreensDriver d;
        ASSERT_NO_FATAL_FAILURE(d.Play());
        ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
        ASSERT_NO_FATAL_FAILURE(PlayTenMinutesAndLose(d));
        ASSERT_TRUE(d.Shown("FreeCoinsBtn"));
        // The loss just now asked for an interstitial, so the gate is shut for 20 s.
        if (adDue) d.harness.StepSeconds(20.5);
        const int adsBefore = Interstitials(d);
        const int before = Coins();
        ASSERT_TRUE(d.Press("FreeCoinsBtn"));
        EXPECT_EQ(Coins(), before + 10) << adDue;
        EXPECT_EQ(Interstitials(d), adsBefore + (adDue ? 1 : 0));
        EXPECT_FALSE(d.Shown("FreeCoinsBtn")) << "paid once";
        EXPECT_FALSE(d.Screens().IsWatchAdToContinue());
    }
}

} // namespace
} // namespace screens::test
