/*
 * Drives the gameplay scene on a chosen day and reads the daily missions back from the title, the
 * game-over panel, the toast and the coins. A test first looks for a day that draws the mission it
 * needs, then sets the harness clock to that day before the scene starts, so the board is built
 * for it. The row found with the day links the mission to its label, bar and reward on the board,
 * and to its key in the store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <unistd.h>

#include "economy/CoinManager.h"
#include "economy/DailyMissions.h"
#include "engine/platform/DateTime.h"
#include "engine/prefs/PreferenceStore.h"
#include "screens/Toast.h"
#include "tests/engine/prefs/PreferenceStoreTestFolder.h"
#include "tests/scenes/KilledRun.h"
#include "tests/screens/GameplayScreensDriver.h"

namespace screens::test {
namespace {

using QuillmereGames::DailyMissions;

// The first day from 2026-03-02 whose missions hold the one with this text, and its row.
std::pair<std::int64_t, int> DayWith(const std::string& text) {
    // The text must be one that the catalogue draws on some day, since the search has no last day.
    for (std::int64_t day = engine::DateTime::DaysFromCivil(2026, 3, 2);; ++day) {
        // The draw holds indexes into All(), in the order of the board's rows.
        const auto drawn = MissionCatalogue::DrawForDay(day);
        for (int row = 0; row < MissionCatalogue::kPerDay; ++row)
            if (MissionCatalogue::All()[static_cast<std::size_t>(drawn[static_cast<std::size_t>(row)])].text == text)
                return {day, row};
    }
}

std::string Row(int row) { return "Mission" + std::to_string(row); }

// The gameplay scene at nine in the morning of a day.
struct MorningOf : GameplayScreensDriver {
    // Days are counted from the Unix epoch, so the day times 86400 is its midnight and 9 * 3600
    // makes it nine o'clock.
    explicit MorningOf(std::int64_t day) { harness.SetUnixSeconds(day * 86400 + 9 * 3600); }
};

// In row order, so the result can be compared directly with the labels ReadBoard returns.
std::vector<std::string> DrawnTexts(std::int64_t day) {
    std::vector<std::string> texts;
    for (int kind : MissionCatalogue::DrawForDay(day)) texts.push_back(MissionCatalogue::All()[static_cast<std::size_t>(kind)].text);
    return texts;
}

// What a shown board's rows say and how full their bars are.
struct BoardRows {
    std::vector<std::string> labels;
    std::vector<float> bars;
};
BoardRows ReadBoard(const GameplayScreensDriver& d) {
    BoardRows board;
    for (int row = 0; row < MissionCatalogue::kPerDay; ++row) {
        const engine::SceneObject& shown = *d.harness.FindObject(Row(row));
        board.labels.push_back(shown.Find("LabelTxt")->GetComponent<engine::UiText>()->Text());
        board.bars.push_back(shown.Find("Bar")->GetComponent<engine::UiImage>()->FillAmount());
    }
    return board;
}

TEST(GameplayMissions, TheTitleShowsTodaysMissionsAndTheStreakAndTheGameOverPanelTheirProgress) {
    const auto [day, row] = DayWith("STICK 300 KNIVES");
    MorningOf d(day);
    d.Start();
    ASSERT_TRUE(d.StepUntil([&] { return d.Shown("PlayBtn"); }, 120));
    const auto drawn = MissionCatalogue::DrawForDay(day);
    for (int i = 0; i < MissionCatalogue::kPerDay; ++i)
        EXPECT_EQ(d.harness.FindObject(Row(i))->Find("LabelTxt")->GetComponent<engine::UiText>()->Text(),
                  MissionCatalogue::All()[static_cast<std::size_t>(drawn[static_cast<std::size_t>(i)])].text);
    EXPECT_TRUE(d.Shown("Streak"));
    // The first day of a streak is worth one kStreakBonusPerDay.
    EXPECT_EQ(d.TextOf("StreakTxt"), "BONUS +5");
    EXPECT_EQ(d.harness.FindObject(Row(row))->Find("Bar")->GetComponent<engine::UiImage>()->FillAmount(), 0);

    ASSERT_TRUE(d.Press("PlayBtn"));
    ASSERT_TRUE(d.StepUntilClear());
    d.Throw();
    // The knife thrown must have stuck and the next be ready before the run is lost, or the
    // progress read below would not be a settled one.
    ASSERT_TRUE(d.StepUntilReady());
    ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
    EXPECT_TRUE(d.Shown("MissionBoard"));
    EXPECT_FALSE(d.Shown("Streak")) << "the streak is the title's";
    // The bar is progress over goal, one of 300; the knife that lost the run adds nothing.
    EXPECT_FLOAT_EQ(d.harness.FindObject(Row(row))->Find("Bar")->GetComponent<engine::UiImage>()->FillAmount(), 1.0f / 300)
        << "the one knife that stuck";
    EXPECT_EQ(d.harness.FindObject(Row(row))->Find("RewardTxt")->GetComponent<engine::UiText>()->Text(), "+20");
}

TEST(GameplayMissions, AMissionDoneInPlayPaysAtOnceAndItsToastComesAndGoes) {
    const auto [day, row] = DayWith("CONTINUE A STAGE");
    MorningOf d(day);
    ASSERT_NO_FATAL_FAILURE(d.Play());
    ASSERT_NO_FATAL_FAILURE(d.LoseToTheOffer());
    EXPECT_FALSE(d.Shown("ToastPill"));
    // Read once the offer is up, so that coins from the play before it stay out of the sum.
    const int before = QuillmereGames::CoinManager::Instance()->Coins();
    ASSERT_TRUE(d.Press("ReviveBtn"));
    // The mission's 15 and the streak's 5 are in the wallet as soon as the press returns, a frame
    // before the toast is looked for.
    EXPECT_EQ(QuillmereGames::CoinManager::Instance()->Coins(), before + 15 + DailyMissions::kStreakBonusPerDay);
    d.harness.Step();
    EXPECT_TRUE(d.Shown("ToastPill"));
    EXPECT_EQ(d.TextOf("ToastHeadingTxt"), "MISSION DONE +15 +5 STREAK");
    EXPECT_EQ(d.TextOf("ToastLineTxt"), "CONTINUE A STAGE");
    // Stops about 0.1 seconds before the first toast's time is up, so that it must still be there.
    d.harness.StepSeconds(Toast::kShownSeconds - 0.1);
    EXPECT_EQ(d.TextOf("ToastLineTxt"), "CONTINUE A STAGE");
    // Then, one after the other, the achievements the continue and the mission unlocked.
    for (const char* unlocked : {"SECOND CHANCE", "ON DUTY"}) {
        // Each 0.2 crosses the end of one toast by about 0.1 seconds, into the next one. The wait
        // at the loop's end then stops 0.1 seconds short again, as 0.1 + kShownSeconds - 0.2 is
        // kShownSeconds - 0.1.
        d.harness.StepSeconds(0.2);
        EXPECT_TRUE(d.Shown("ToastPill"));
        EXPECT_EQ(d.TextOf("ToastHeadingTxt"), "ACHIEVEMENT UNLOCKED");
        EXPECT_EQ(d.TextOf("ToastLineTxt"), unlocked);
        d.harness.StepSeconds(Toast::kShownSeconds - 0.2);
    }
    // The same step past the last toast finds none waiting, so the pill goes.
    d.harness.StepSeconds(0.2);
    EXPECT_FALSE(d.Shown("ToastPill"));
    ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
    // A finished mission's row shows this in place of its reward.
    EXPECT_EQ(d.harness.FindObject(Row(row))->Find("RewardTxt")->GetComponent<engine::UiText>()->Text(), "DONE");
}

// The game-over panel left open across local midnight lists the new day's missions, from
// nothing, in place of the day's with its progress.
TEST(GameplayMissions, TheGameOverPanelLeftOpenAcrossMidnightListsTheNewDaysMissions) {
    const auto [day, row] = DayWith("STICK 300 KNIVES");
    MorningOf d(day);
    ASSERT_NO_FATAL_FAILURE(d.Play());
    ASSERT_TRUE(d.StepUntilClear());
    d.Throw();
    ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
    // The last second of the day: the single frame below stays inside it, and the 1.1 seconds
    // stepped later run past midnight with the panel untouched.
    d.harness.SetUnixSeconds((day + 1) * 86400 - 1);
    d.harness.Step();
    const BoardRows before = ReadBoard(d);
    EXPECT_EQ(before.labels, DrawnTexts(day));
    EXPECT_FLOAT_EQ(before.bars[static_cast<std::size_t>(row)], 1.0f / 300);
    d.harness.StepSeconds(1.1);
    ASSERT_TRUE(d.Shown("MissionBoard"));
    const BoardRows after = ReadBoard(d);
    EXPECT_EQ(after.labels, DrawnTexts(day + 1));
    EXPECT_NE(after.labels, before.labels);
    // Every bar starts again at zero, even for a mission that both days might draw.
    EXPECT_EQ(after.bars, std::vector<float>(MissionCatalogue::kPerDay, 0.0f));
}

// A mission's coins and its mark are one commit: a kill at it leaves the next start with both.
TEST(GameplayMissions, AKillAtAMissionsPayoutKeepsItsCoinsWithItMarkedDone) {
    const auto [day, row] = DayWith("CONTINUE A STAGE");
    engine::test::PreferenceStoreTestFolder folder;
    // The day is copied by an init-capture, because before C++20 a lambda can't capture a
    // structured binding itself.
    ASSERT_TRUE(scenes::test::RunKilled([&, day = day] {
        GameplayScreensDriver d;
        // Set before play starts, so that the run's progress goes to the folder that is opened
        // again after the kill.
        scenes::test::KeepProgressIn(folder.Path());
        d.harness.SetUnixSeconds(day * 86400 + 9 * 3600);
        d.Play();
        d.LoseToTheOffer();
        // Armed only once the offer is up, so that commits made on the way there don't end the run
        // early; the next one is the payout's.
        scenes::test::KillAtTheNextCommit();
        if (!d.Press("ReviveBtn")) _exit(2);
    }));
    // Opened anew from the folder, so it holds only what had reached the disk when the run was
    // killed.
    const auto store = engine::PreferenceStore::OpenInFolder(folder.Path());
    EXPECT_EQ(store->GetInt("MISSION_" + std::to_string(row) + "_DONE"), 1);
    // The folder started with no coins, so the whole balance is the payout: 15 for the mission and
    // 5 for the streak.
    EXPECT_EQ(store->GetInt("QUILLMERE_COINS"), 15 + DailyMissions::kStreakBonusPerDay);
}

} // namespace
} // namespace screens::test
