/*
 * Plays whole runs against the stage selector to check which normal stage or boss each scene load
 * picks and what is stored afterwards. Load builds a new selector every time, so progress passes
 * from load to load only through the preferences, the StateManager and the choice kept in the
 * fixture. A test alternates Load with Clear or Lose; Clear and Lose need an earlier Load, because
 * that creates the StateManager they use. The boss point and the checkpoint are read back from the
 * preferences by key.
 */
#include "game/StageSelector.h"

#include "engine/core/Runtime.h"
#include "engine/headless/ManualClock.h"
#include "engine/platform/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/StateManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

namespace {

using QuillmereGames::StateManager;

// The maximum is exclusive: Normal(1, 5) covers stages 1 to 4, and stage 5 belongs to the next
// record.
NormalStateConfig Normal(int minState, int maxState) {
    NormalStateConfig record;
    record.MinState = minState;
    record.MaxState = maxState;
    record.MinKnifeNumber = record.MaxKnifeNumber = 5;
    record.LerpTypes = {LerpType::Liner};
    return record;
}

// The boss is fought after the given stage is cleared, which is why Boss(5) follows normal stage 5
// and does not replace it.
BossStateConfig Boss(int finishedState) {
    BossStateConfig record;
    record.BossName = "boss " + std::to_string(finishedState);
    record.FinishedState = finishedState;
    record.KnifeNumber = 6;
    record.LerpTypes = {LerpType::Liner};
    return record;
}

// Bosses after stages 5 and 10, normal stages 1 to 19, the checkpoint 5.
StageCatalogue SmallCatalogue() { return {{Normal(1, 5), Normal(5, 10), Normal(10, 20)}, {Boss(5), Boss(10)}, {5}}; }

// Plays the part of the game controller: every load of the gameplay scene prepares a stage
// through the selector; a cleared stage applies the checkpoint, a cleared boss advances the
// boss point; a loss resets the run.
class StageSelectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets its own empty store, put in place before any scene load, since the
        // StateManager reads its stored best when it is loaded.
        engine::Preferences::Use(engine::PreferenceStore::InMemory());
        engine::Log::Clear();
        runtime.RegisterScene("Gameplay", [](engine::Runtime& r) {
            // Every load adds another StateManager, but the first one survives and later ones
            // destroy themselves, so the stage number carries over from load to load.
            r.Create("StateManager").AddComponent<StateManager>();
        });
    }

    // The stage chosen by a fresh load, as "normal <stage>" (checked against the record
    // that must cover it) or "boss <FinishedState>".
    std::string Load(int testingNormalState = 0, int testingBossState = 0) {
        runtime.LoadNow("Gameplay");
        runtime.Frame(1.0f / 60);
        StageSelector selector(catalogue, testingNormalState, testingBossState);
        // Comes before HandleState so that an unset or unusable boss point is already mended when
        // the stage is chosen.
        selector.InitialiseBossPoint();
        played = selector.HandleState();
        return Describe(played);
    }
    // The stage number comes from the StateManager and the "from" number from the chosen record's
    // MinState, so the text shows both where the run stands and which record was picked. A choice
    // holding neither kind of record gives "nothing".
    std::string Describe(const StageChoice& choice) const {
        if (const auto* boss = std::get_if<BossStateConfig>(&choice)) return "boss " + std::to_string(boss->FinishedState);
        const auto* normal = std::get_if<NormalStateConfig>(&choice);
        if (!normal) return "nothing";
        return "normal " + std::to_string(Stage()) + " from " + std::to_string(normal->MinState);
    }
    // Pass the same test values as to the Load before it: nonzero ones keep the checkpoint and the
    // boss point from being written.
    void Clear(int testingNormalState = 0, int testingBossState = 0) {
        StageSelector selector(catalogue, testingNormalState, testingBossState);
        StateManager::Instance()->EndStage();
        selector.ApplyCheckpoint();
        if (std::holds_alternative<BossStateConfig>(played)) selector.AdvanceBossPoint();
    }
    // Puts the stage number back to 0, so the next Load starts from the stored checkpoint, or from
    // stage 1 without one.
    void Lose() { StateManager::Instance()->ResetState(); }

    static int Stage() { return StateManager::Instance()->CurrentState(); }
    // The default of -99 tells a missing key apart from a stored 0.
    static int BossPoint() { return engine::Preferences::Current().GetInt("BOSS_SAVED_STATE", -99); }
    static int Checkpoint() { return engine::Preferences::Current().GetInt("STATE_SAVED_POINT", -99); }

    engine::Runtime runtime{std::make_unique<engine::ManualClock>()};
    StageCatalogue catalogue = SmallCatalogue();
    StageChoice played;
};

TEST_F(StageSelectorTest, ARunMovesTheCheckpointAndTheBossPoint) {
    const int absent = -99;
    EXPECT_EQ(Load(), "normal 1 from 1");
    EXPECT_EQ(BossPoint(), 5);
    EXPECT_EQ(Checkpoint(), absent);
    for (int stage = 2; stage <= 5; ++stage) {
        Clear();
        // Stage 5 is already taken from the second record, because the first one ends before its
        // MaxState of 5.
        EXPECT_EQ(Load(), "normal " + std::to_string(stage) + " from " + (stage < 5 ? "1" : "5"));
    }
    // Stage 5 has been loaded but not cleared, and only clearing it stores the checkpoint.
    EXPECT_EQ(Checkpoint(), absent);

    Clear();
    EXPECT_EQ(Checkpoint(), 5);
    EXPECT_EQ(Load(), "boss 5");
    // A boss does not use up a stage number, so the stage after boss 5 is 6.
    EXPECT_EQ(Stage(), 5);

    Clear();
    EXPECT_EQ(BossPoint(), 10);
    EXPECT_EQ(Checkpoint(), 5);
    EXPECT_EQ(Load(), "normal 6 from 5");
    Clear();
    EXPECT_EQ(Load(), "normal 7 from 5");

    Lose();
    // The loss leads back to checkpoint 5, but the boss point stays at 10, so clearing stage 5
    // again goes straight to stage 6 without a boss.
    EXPECT_EQ(Load(), "normal 5 from 5");
    EXPECT_EQ(BossPoint(), 10);
    Clear();
    EXPECT_EQ(Load(), "normal 6 from 5");
    EXPECT_EQ(Checkpoint(), 5);
}

// Losing to a boss leaves the boss point at 5. The run restarts at checkpoint 5, and clearing that
// stage brings the same boss back.
TEST_F(StageSelectorTest, ALostBossIsMetAgainAfterItsStage) {
    for (int stage = 1; stage <= 5; ++stage) {
        Load();
        Clear();
    }
    EXPECT_EQ(Load(), "boss 5");
    Lose();
    EXPECT_EQ(Load(), "normal 5 from 5");
    Clear();
    EXPECT_EQ(Load(), "boss 5");
    EXPECT_EQ(BossPoint(), 5);
}

TEST_F(StageSelectorTest, AfterTheLastBossNormalStagesGoOnAcrossProgramStarts) {
    // Starts in the middle of the game: 10 is not in the catalogue's checkpoint list, so it has to
    // be stored by hand.
    engine::Preferences::Current().SetInt("STATE_SAVED_POINT", 10);
    engine::Preferences::Current().SetInt("BOSS_SAVED_STATE", 10);
    EXPECT_EQ(Load(), "normal 10 from 10");
    Clear();
    EXPECT_EQ(Load(), "boss 10");
    Clear();
    EXPECT_EQ(BossPoint(), StageSelector::NoBossLeft);
    EXPECT_EQ(Load(), "normal 11 from 10");

    Lose();  // a later start of the program begins at the checkpoint with no boss left
    EXPECT_EQ(Load(), "normal 10 from 10");
    // NoBossLeft must survive InitialiseBossPoint; if it were taken for an unset point, the first
    // boss would be due again.
    EXPECT_EQ(BossPoint(), StageSelector::NoBossLeft);
    Clear();
    EXPECT_EQ(Load(), "normal 11 from 10");
}

TEST_F(StageSelectorTest, AStageIsCoveredFromItsMinStateAndNotAtItsMaxState) {
    // Overlapping records are settled by list order. Stage 4 lies in both 1 to 5 and 3 to 8 and
    // goes to the first; stage 5 goes to the inserted record, which stands before 5 to 10.
    catalogue.listNormalStateConfig.insert(catalogue.listNormalStateConfig.begin() + 1, Normal(3, 8));
    const std::pair<int, std::string> cases[] = {
        {1, "normal 1 from 1"}, {4, "normal 4 from 1"}, {5, "normal 5 from 3"},
        {7, "normal 7 from 3"}, {8, "normal 8 from 5"}, {19, "normal 19 from 10"},
    };
    for (const auto& [stage, expected] : cases) EXPECT_EQ(Load(stage), expected);
}

TEST_F(StageSelectorTest, ANormalTestReplaysItsStageAndStoresNoCheckpoint) {
    // Stage 7 is made a checkpoint, so clearing it would store one if the test value did not
    // prevent it. The best stage is still recorded.
    catalogue.listSavedState = {5, 7};
    for (int load = 0; load < 3; ++load) {
        EXPECT_EQ(Load(7), "normal 7 from 5");
        Clear(7);
    }
    EXPECT_EQ(Checkpoint(), -99);
    EXPECT_EQ(engine::Preferences::Current().GetInt("HIGHESTSTATE"), 7);
}

TEST_F(StageSelectorTest, ABossTestReplaysItsBossWithoutAdvancing) {
    Load();
    Clear();
    for (int load = 0; load < 3; ++load) {
        EXPECT_EQ(Load(0, 10), "boss 10");
        // The boss test leaves the run's stage number where the first load put it.
        EXPECT_EQ(Stage(), 1);
        Clear(0, 10);
    }
    EXPECT_EQ(BossPoint(), 5);
}

// A value of -1 selects no stage or boss, so the run goes on as usual, yet clearing stage 5 stores
// no checkpoint and beating boss 5 does not advance. The first boss point, 5, is still written on
// loading.
TEST_F(StageSelectorTest, NegativeTestValuesPlayNormallyButBlockTheirWrites) {
    for (int stage = 1; stage <= 5; ++stage) {
        EXPECT_EQ(Load(-1, -1), "normal " + std::to_string(stage) + " from " + (stage < 5 ? "1" : "5"));
        Clear(-1, -1);
    }
    EXPECT_EQ(Checkpoint(), -99);
    EXPECT_EQ(Load(-1, -1), "boss 5");
    Clear(-1, -1);
    EXPECT_EQ(BossPoint(), 5);
}

TEST_F(StageSelectorTest, AnUnsetBossPointBecomesTheFirstBoss) {
    engine::Preferences::Current().SetInt("BOSS_SAVED_STATE", 0);
    // The first boss in the list is taken, not the lowest: 10 stands before 5.
    catalogue.listBossStateConfig = {Boss(10), Boss(5)};
    Load();
    EXPECT_EQ(BossPoint(), 10);
}

TEST_F(StageSelectorTest, TheAdvanceTakesTheFirstLaterBossInListOrder) {
    catalogue.listBossStateConfig = {Boss(5), Boss(15), Boss(10)};
    engine::Preferences::Current().SetInt("BOSS_SAVED_STATE", 5);
    engine::Preferences::Current().SetInt("STATE_SAVED_POINT", 5);
    Load();
    Clear();
    EXPECT_EQ(Load(), "boss 5");
    Clear();
    // From 5 the search meets 15 before 10, so boss 10 is passed over.
    EXPECT_EQ(BossPoint(), 15);
}

TEST_F(StageSelectorTest, AnUncoveredStagePlaysTheLastNormalRecordWithAWarning) {
    EXPECT_EQ(Load(25), "normal 25 from 10");
    EXPECT_TRUE(engine::Log::Contains("No normal record covers stage 25", engine::Log::Level::Warning));
}

TEST_F(StageSelectorTest, ABossTestNamingNoBossPlaysTheNextNormalStageWithAWarning) {
    Load();
    // The earlier load stands at stage 1, and this one moves on to 2 even though no stage was
    // cleared in between.
    EXPECT_EQ(Load(0, 7), "normal 2 from 1");
    EXPECT_TRUE(engine::Log::Contains("No boss record is fought after stage 7", engine::Log::Level::Warning));
}

// A point no boss has would never be met by a boss again: it becomes the next boss beyond it.
TEST_F(StageSelectorTest, AStoredBossPointNamingNoBossBecomesTheNextBossWithAWarning) {
    const std::pair<int, int> cases[] = {{3, 5}, {7, 10}, {-7, 5}, {11, StageSelector::NoBossLeft}};
    // Creates the StateManager that Lose needs in the loop.
    Load();
    for (const auto& [stored, mended] : cases) {
        engine::Log::Clear();
        engine::Preferences::Current().SetInt("BOSS_SAVED_STATE", stored);
        Lose();
        EXPECT_EQ(Load(), "normal 1 from 1") << stored;
        EXPECT_EQ(BossPoint(), mended) << stored;
        EXPECT_TRUE(engine::Log::Contains("The stored boss point " + std::to_string(stored) + " names no boss",
                                          engine::Log::Level::Warning));
    }
    // Plays on from a mended point to show that the boss is really met, not just stored.
    engine::Preferences::Current().SetInt("BOSS_SAVED_STATE", 3);
    Lose();
    for (int stage = 1; stage <= 5; ++stage) {
        Load();
        Clear();
    }
    EXPECT_EQ(Load(), "boss 5") << "bosses come again";
}

TEST_F(StageSelectorTest, AStoredCheckpointBelowTheFirstStageStartsTheRunAtStageOne) {
    Load();
    for (int stored : {0, -7, INT_MIN}) {
        engine::Log::Clear();
        engine::Preferences::Current().SetInt("STATE_SAVED_POINT", stored);
        Lose();
        EXPECT_EQ(Load(), "normal 1 from 1") << stored;
        Clear();
        // The second load shows that the run counts on from stage 1 and does not fall back to the
        // bad checkpoint.
        EXPECT_EQ(Load(), "normal 2 from 1") << stored;
        EXPECT_TRUE(engine::Log::Contains("The stored checkpoint " + std::to_string(stored) + " is no stage",
                                          engine::Log::Level::Warning));
    }
}

// Bosses remain in the catalogue, but without normal records the choice stays empty and an error
// is logged.
TEST_F(StageSelectorTest, NothingIsBuiltWithoutNormalRecords) {
    catalogue.listNormalStateConfig.clear();
    EXPECT_EQ(Load(), "nothing");
    EXPECT_TRUE(engine::Log::Contains("no normal record", engine::Log::Level::Error));
}

} // namespace
