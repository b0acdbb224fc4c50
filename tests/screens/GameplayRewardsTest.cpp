#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "economy/CoinManager.h"
#include "economy/DailyMissions.h"
#include "economy/DailyRewardManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/PreferenceStoreTestFolder.h"
#include "tests/scenes/KilledRun.h"
#include "tests/screens/GameplayScreensDriver.h"

namespace screens::test {
namespace {

using QuillmereGames::CoinManager;
using QuillmereGames::DailyRewardManager;

int Coins() { return CoinManager::Instance()->Coins(); }

// What today's missions done have paid, by the marks the store holds, the streak's bonus with
// them.
int MissionCoinsIn(const engine::PreferenceStore& store) {
    int paid = 0;
    for (int slot = 0; slot < MissionCatalogue::kPerDay; ++slot) {
        const std::string mission = "MISSION_" + std::to_string(slot) + "_";
        if (store.GetInt(mission + "DONE") == 1)
            paid += MissionCatalogue::All()[static_cast<std::size_t>(store.GetInt(mission + "KIND"))].reward;
    }
    if (store.GetInt("STREAK_BONUS_DAY", -1) == store.GetInt("MISSIONS_DAY", -2))
        paid += QuillmereGames::DailyMissions::kStreakBonusPerDay *
                std::clamp(store.GetInt("STREAK_DAYS"), 1, QuillmereGames::DailyMissions::kStreakDaysShown);
    return paid;
}

bool RewardButtonTakesTaps(const GameplayScreensDriver& d) {
    return d.harness.FindObject("DailyRewardBtn")->GetComponent<engine::UiButton>()->Interactable();
}

// A waiting time to set on the reward manager, and the text the button should show right after the
// press.
struct RewardPeriod {
    int hours, minutes, seconds;
    const char* label;
};

TEST(GameplayRewards, TheDailyRewardSaysGrapThenCountsDownTheHoursMinutesAndSeconds) {
    // The label has no leading zeros and leaves out whole days: 25 h 0 min 7 s is 90007 s, less
    // 86400 gives 3607 s, shown as "1:0:7". Minutes above 59 carry into hours, so 90 min 5 s reads
    // "1:30:5".
    for (RewardPeriod period : {RewardPeriod{6, 0, 0, "6:0:0"}, RewardPeriod{25, 0, 7, "1:0:7"},
                                RewardPeriod{0, 90, 5, "1:30:5"}}) {
        GameplayScreensDriver d;
        ASSERT_NO_FATAL_FAILURE(d.Play());
        ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
        EXPECT_EQ(d.Screens().dailyRewardText->Text(), "Grap");
        EXPECT_TRUE(RewardButtonTakesTaps(d));
        DailyRewardManager& reward = *DailyRewardManager::Instance();
        // The period is set before the press, since the label is expected to show the whole of it
        // straight away.
        reward.rewardHours = period.hours;
        reward.rewardMinutes = period.minutes;
        reward.rewardSeconds = period.seconds;
        const std::int64_t pressedAt = 1'700'000'000;
        d.harness.SetUnixSeconds(pressedAt);
        ASSERT_TRUE(d.Press("DailyRewardBtn"));
        EXPECT_EQ(d.Screens().dailyRewardText->Text(), period.label);
        EXPECT_FALSE(RewardButtonTakesTaps(d));
        // One second past the end of the period; for six hours that is 21601 s after the press.
        d.harness.SetUnixSeconds(pressedAt + period.hours * 3600 + period.minutes * 60 + period.seconds + 1);
        d.harness.Step();
        EXPECT_EQ(d.Screens().dailyRewardText->Text(), "Grap") << period.label;
        EXPECT_TRUE(RewardButtonTakesTaps(d));
    }
}

int ShownCoins(const GameplayScreensDriver& d) { return std::stoi(d.TextOf("CoinsTxt")); }

// The wallet holds the reward at the press, and what it paid shows large; the counter shows
// the coins arriving one a frame after half a second, with the panel out of their way.
TEST(GameplayRewards, TheDailyRewardIsPaidAtOnceSaysWhatItPaidAndIsCountedUpOnePerFrame) {
    GameplayScreensDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
    ASSERT_EQ(Coins(), 0);
    ASSERT_TRUE(d.Press("DailyRewardBtn"));
    const int missions = MissionCoinsIn(engine::Preferences::Current());  // taking the reward may be one
    const int reward = Coins() - missions;
    EXPECT_EQ(reward % 5, 0);
    EXPECT_GE(reward, 50);
    EXPECT_LE(reward, 100);
    EXPECT_FALSE(d.Shown("GameOverUI")) << "out of the coins' way";
    EXPECT_TRUE(d.Shown("RewardPopTxt"));
    EXPECT_EQ(d.TextOf("RewardPopTxt"), "+" + std::to_string(reward));
    d.harness.StepSeconds(0.45);
    EXPECT_EQ(ShownCoins(d), missions);
    d.harness.StepSeconds(0.1);
    const int early = ShownCoins(d);
    EXPECT_GT(early, missions);
    d.harness.Step();
    EXPECT_EQ(ShownCoins(d), early + 1);
    d.harness.StepSeconds(2.4);
    EXPECT_TRUE(d.Shown("RewardPopTxt")) << "while the panel is away";
    d.harness.StepSeconds(0.1);
    EXPECT_TRUE(d.Shown("GameOverUI"));
    EXPECT_FALSE(d.Shown("RewardPopTxt"));
    EXPECT_EQ(ShownCoins(d), reward + missions);
}

// Coins paid in show on the HUD counted up, a quarter of the gap a frame, rounded up.
TEST(GameplayRewards, TheHudsCoinCounterCountsUpToTheBalance) {
    GameplayScreensDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    EXPECT_EQ(d.TextOf("CoinsTxt"), "0");
    CoinManager::Instance()->AddCoins(85);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 30; ++frame) {
        d.harness.Step();
        shown.push_back(d.TextOf("CoinsTxt"));
    }
    EXPECT_EQ(shown[0], "22");
    EXPECT_EQ(shown[1], "38");
    EXPECT_EQ(shown.back(), "85");
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "85") - shown.begin(), 12) << "counted in 13 frames";
    CoinManager::Instance()->AddCoins(1);
    d.harness.Step();
    EXPECT_EQ(d.TextOf("CoinsTxt"), "86") << "a struck coin at once";
}

// The reward's next time and its coins are one commit: a kill at the reward's commit, or at
// any moment of the coins' flight, leaves the next start with the time taken and every coin.
TEST(GameplayRewards, AKillAtTheRewardsCommitOrMidFlightKeepsEveryCoinWithTheTimeTaken) {
    for (const int framesAfter : {-1, 1, 30, 45, 90, 200}) {
        engine::test::PreferenceStoreTestFolder folder;
        ASSERT_TRUE(scenes::test::RunKilled([&] {
            GameplayScreensDriver d;
            scenes::test::KeepProgressIn(folder.Path());
            d.Play();
            d.LoseToThePanel();
            if (framesAfter < 0) scenes::test::KillAtTheNextCommit();
            if (!d.Press("DailyRewardBtn")) _exit(2);
            d.harness.Step(framesAfter);
        })) << framesAfter;
        const auto store = engine::PreferenceStore::OpenInFolder(folder.Path());
        EXPECT_TRUE(store->HasKey("QUILLMEREGAMES_DAILY_REWARD_TIME")) << framesAfter;
        const int coins = store->GetInt("QUILLMERE_COINS") - MissionCoinsIn(*store);
        EXPECT_TRUE(coins >= 50 && coins <= 100 && coins % 5 == 0) << coins << " coins, killed " << framesAfter << " frames after";
    }
}

int Interstitials(const GameplayScreensDriver& d) {
    int shown = 0;
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the argument begins with the prefix.
    for (const engine::AdsCall& call : d.harness.AdsCalls())
        shown += call.kind == engine::AdsCall::Kind::Show && call.argument.rfind("Interstitial_", 0) == 0;
    return shown;
}

// Restart, and the next loss's game-over panel up.
void RestartAndLose(GameplayScreensDriver& d) {
    // An ASSERT that fails in here leaves only this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(d.Press("RestartBtn"));
    ASSERT_TRUE(d.StepUntilNextLoadPlays(120));
    ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
}

// Ten minutes of play pass on the game-over panel, then the next loss.
void PlayTenMinutesAndLose(GameplayScreensDriver& d) {
    // The time passes before the restart, so the offer is due by the time the next panel opens.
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
    // Calls the handler directly, since the hidden button can no longer be pressed.
    d.Screens().FreeCoinsBtn();
    EXPECT_EQ(Coins(), before + 10) << "the handler pays nothing while the offer is not made";
    // Stops 30 s short of the period, which leaves room for the seconds that the restart and the
    // loss take themselves.
    d.harness.StepSeconds(CoinManager::kFreeCoinsPlaySeconds - 30);
    ASSERT_NO_FATAL_FAILURE(RestartAndLose(d));
    EXPECT_FALSE(d.Shown("FreeCoinsBtn")) << "not yet ten minutes since they were taken";
    ASSERT_NO_FATAL_FAILURE(PlayTenMinutesAndLose(d));
    EXPECT_TRUE(d.Shown("FreeCoinsBtn"));
}

TEST(GameplayRewards, FreeCoinsPayTenWhetherOrNotTheAdvertisementIsShown) {
    // Each round has a new driver, whose constructor also resets the time of the last
    // advertisement. With the gate shut the coins are paid and no interstitial is requested; with
    // it open the same press pays the same and requests one.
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

// The slot under the offer says how long is left, and the play counted towards it is kept
// every ten seconds, so the next program start goes on from it: a store holding what an
// earlier start played (or an edited value, held to 0 to 10 minutes).
TEST(GameplayRewards, TheFreeCoinsWaitIsShownAndCountsAcrossProgramStarts) {
    struct Start {
        int stored;  // kNone: nothing stored
        const char* says;
        bool offered;
    };
    constexpr int kNone = INT_MIN;
    for (const Start& start : {Start{kNone, "FREE +10 IN 9:59", false}, Start{228, "FREE +10 IN 6:11", false},
                               Start{-300, "FREE +10 IN 9:59", false}, Start{595, "FREE +10 IN 0:04", false},
                               Start{99999, "FREE +10 IN 0:00", true}}) {
        GameplayScreensDriver d;
        if (start.stored != kNone)
            engine::Preferences::Current().SetInt(CoinManager::kFreeCoinsPlayedKey, start.stored);
        ASSERT_NO_FATAL_FAILURE(d.Play());
        ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
        const float played = engine::Time::SinceStart();
        ASSERT_GT(played, 0.0f);
        ASSERT_LT(played, 1.5f) << "the panel comes within a second and a half";
        EXPECT_EQ(d.harness.FindObject("FreeCoinsSlot")->Find("Label")->GetComponent<engine::UiText>()->Text(), start.says)
            << start.stored;
        EXPECT_EQ(d.Shown("FreeCoinsBtn"), start.offered) << start.stored;
    }
    GameplayScreensDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    d.harness.StepSeconds(25);
    const int kept = engine::Preferences::Current().GetInt(CoinManager::kFreeCoinsPlayedKey, -1);
    EXPECT_GE(kept, 19);
    EXPECT_LE(kept, 25);
}

} // namespace
} // namespace screens::test
