/*
 * Plays the game through the screens driver and follows the results from play into the preference
 * store, then onto the records panel and the toast. Each test makes its own driver and plays to a
 * known outcome before it reads anything, because the expected totals are exact counts of the
 * throws made. The records are opened from the game-over panel, so a loss has to come first. Setup
 * steps are asserted, since each later step needs the screen the earlier one left.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/Achievements.h"
#include "economy/PlayStats.h"
#include "engine/prefs/Preferences.h"
#include "tests/screens/GameplayScreensDriver.h"

namespace screens::test {
namespace {

using QuillmereGames::PlayStats;

std::string Line(const GameplayScreensDriver& d, const char* part, int index) {
    return d.TextOf(std::string(part) + std::to_string(index));
}

// A stage of two knives cleared, the next lost after one: the totals count them, the records
// show them, and back brings the menus again.
TEST(GameplayRecords, TheTotalsCountWhatWasPlayedAndTheRecordsPanelShowsThem) {
    GameplayScreensDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    ASSERT_TRUE(d.ClearStage());
    ASSERT_TRUE(d.StepUntilNextLoadPlays());
    ASSERT_TRUE(d.StepUntilClear());
    // This knife sticks and the losing one does not: stuck is 2 + 1 = 3, thrown is 3 + 1 = 4, and
    // 3 / 4 gives the 75% expected on the panel.
    d.Throw();
    ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
    engine::PreferenceStore& store = engine::Preferences::Current();
    EXPECT_EQ(store.GetInt(PlayStats::Key(PlayStats::Stat::StagesCleared)), 1) << "written when the stage ended";
    EXPECT_EQ(store.GetInt(PlayStats::Key(PlayStats::Stat::KnivesStuck)), 3);
    EXPECT_EQ(store.GetInt(PlayStats::Key(PlayStats::Stat::KnivesThrown)), 4);
    EXPECT_EQ(store.GetInt(PlayStats::Key(PlayStats::Stat::RunsPlayed)), 1);
    EXPECT_EQ(store.GetInt(PlayStats::Key(PlayStats::Stat::BestStage)), 2);

    ASSERT_TRUE(d.Press("RecordsBtn"));
    EXPECT_FALSE(d.Shown("GameOverUI")) << "the menus make way";
    EXPECT_TRUE(d.Shown("AchievementsView"));
    // The total follows the achievement list, while the page count further down is a literal to
    // update if the paging changes.
    EXPECT_EQ(d.TextOf("UnlockedTxt"), "0 / " + std::to_string(QuillmereGames::Achievements::All().size()) + " UNLOCKED");
    EXPECT_EQ(d.harness.FindObject("Achievement4")->Find("StateTxt")->GetComponent<engine::UiText>()->Text(), "2 / 10")
        << "STAGE 10, two reached";
    ASSERT_TRUE(d.Press("RecordsNextBtn"));
    EXPECT_EQ(d.TextOf("RecordsPageTxt"), "2 / 5");
    ASSERT_TRUE(d.Press("StatsTab"));
    EXPECT_FALSE(d.Shown("AchievementsView"));
    const std::pair<const char*, const char*> expected[] = {{"STAGES CLEARED", "1"}, {"KNIVES THROWN", "4"},
                                                            {"KNIVES STUCK", "3"},   {"ACCURACY", "75%"},
                                                            {"BEST STAGE", "2"},     {"BEST REACHED ON", "2026-01-01"}};
    // Rows are found by label, so their order is free. Without the found flag a missing label
    // would skip the value check and pass.
    for (const auto& [label, value] : expected) {
        bool found = false;
        for (int i = 0; i < 11; ++i) {
            if (Line(d, "StatLabel", i) != label) continue;
            found = true;
            EXPECT_EQ(Line(d, "StatValue", i), value) << label;
        }
        EXPECT_TRUE(found) << label;
    }
    ASSERT_TRUE(d.Press("RecordsBackBtn"));
    EXPECT_FALSE(d.Shown("RecordsPanel"));
    EXPECT_TRUE(d.Shown("RestartBtn"));
}

// An achievement reached unlocks for good with its day, shown on the panel, and a toast.
TEST(GameplayRecords, AnAchievementReachedUnlocksWithItsDayAndAToast) {
    GameplayScreensDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    for (int stage = 1; !d.Game().IsBossState(); ++stage) {
        // The boss must come by stage 5: after four cleared stages without one, the test fails
        // here instead of looping on.
        ASSERT_LE(stage, 4);
        ASSERT_TRUE(d.ClearStage());
        ASSERT_TRUE(d.StepUntilNextLoadPlays());
    }
    ASSERT_TRUE(d.ClearStage());
    EXPECT_GT(engine::Preferences::Current().GetInt("ACH_FIRST_BOSS", 0), 0);
    bool toasted = false;
    // The toast is looked for after every frame, for up to 600, because a single check later could
    // miss it.
    for (int frame = 0; frame < 600 && !toasted; ++frame) {
        d.harness.Step();
        toasted = d.Shown("ToastPill") && d.TextOf("ToastLineTxt") == "FIRST BOSS";

    }
    EXPECT_TRUE(toasted);
    // The loss needs a stage in play, so the one after the boss must have started.
    ASSERT_TRUE(d.StepUntil([&] { return d.Phase() == GameState::Playing; }, 600));
    ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
    ASSERT_TRUE(d.Press("RecordsBtn"));
    EXPECT_EQ(d.harness.FindObject("Achievement0")->Find("StateTxt")->GetComponent<engine::UiText>()->Text(), "2026-01-01");
}

} // namespace
} // namespace screens::test
