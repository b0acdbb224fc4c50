/*
 * Checks the daily missions by moving a manual clock from day to day and reporting play facts. A
 * test usually finds a day whose draw holds the mission it needs, goes to that day, reports facts,
 * and then reads the mission, the wallet or the preference store. Days are whole numbers counted
 * from the Unix epoch, and a mission is addressed by its slot in the day's draw. Nothing ticks
 * between these steps: the missions look at the clock when they are read or told of a fact.
 */
#include "economy/DailyMissions.h"

#include "economy/CoinManager.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Runtime.h"
#include "engine/headless/ManualClock.h"
#include "engine/platform/DateTime.h"
#include "engine/prefs/Preferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <set>
#include <string>

namespace QuillmereGames {
namespace {

// Microseconds, the unit the manual clock is set in.
constexpr std::int64_t kSecond = 1'000'000;
constexpr std::int64_t kDay = 86400 * kSecond;
// A fixed date rather than today's, so each run of the tests searches the same draws.
const std::int64_t kFirstDay = engine::DateTime::DaysFromCivil(2026, 3, 2);

// The first day from kFirstDay whose draw holds the kind with this text, and the slot it is in.
std::pair<std::int64_t, int> DayWith(const std::string& text) {
    // The search has no last day, so the text must match a kind's text letter for letter; one that
    // is never drawn would keep it looping.
    for (std::int64_t day = kFirstDay;; ++day) {
        const auto drawn = MissionCatalogue::DrawForDay(day);
        // A draw holds indices into the catalogue. The slot returned is the place within the draw,
        // which the store's MISSION_ keys use too.
        for (int slot = 0; slot < MissionCatalogue::kPerDay; ++slot)
            if (MissionCatalogue::All()[static_cast<std::size_t>(drawn[static_cast<std::size_t>(slot)])].text == text)
                return {day, slot};
    }
}

// A gameplay scene holding the wallet and the missions, on a virtual wall clock in a zone an
// hour ahead of UTC.
class DailyMissionsTest : public ::testing::Test {
protected:
    // The wallet keeps its default initial coins, and the tests count payments from a balance of
    // 0. The frame lets both components start before a test moves the clock.
    void SetUp() override {
        engine::EngineContext::Reset();
        clock->SetOffset(3600);
        runtime.RegisterScene("Gameplay", [](engine::Runtime& r) {
            r.Create("CoinManager").AddComponent<CoinManager>();
            r.Create("DailyMissions").AddComponent<DailyMissions>();
        });
        runtime.LoadNow("Gameplay");
        runtime.Frame(1.0f / 60);
    }
    void TearDown() override { engine::EngineContext::Reset(); }
    // Local noon of a day (or another local hour).
    void GoTo(std::int64_t day, int hour = 12) { clock->SetUnixMicros(day * kDay + (hour - 1) * 3600 * kSecond); }
    static DailyMissions& Missions() { return *DailyMissions::Instance(); }
    static int Coins() { return CoinManager::Instance()->Coins(); }
    static DailyMissions::Mission At(int slot) { return Missions().Missions()[static_cast<std::size_t>(slot)]; }

    // The runtime owns the clock; this pointer only keeps access to its setters. It must be
    // declared before the runtime, whose initializer takes it over.
    engine::ManualClock* clock = new engine::ManualClock;
    engine::Runtime runtime{std::unique_ptr<engine::WallClock>(clock)};
};

TEST(MissionCatalogue, HoldsFifteenKindsOrMoreAndEachDayDrawsThreeOfUnlikeFactsTheSameEveryTime) {
    const auto& kinds = MissionCatalogue::All();
    EXPECT_GE(kinds.size(), 15u);
    std::set<std::string> texts;
    for (const MissionKind& kind : kinds) {
        EXPECT_TRUE(texts.insert(kind.text).second) << kind.text;
        EXPECT_GT(kind.target, 0) << kind.text;
        EXPECT_GT(kind.reward, 0) << kind.text;
    }
    std::set<int> everDrawn;
    int sameAsDayBefore = 0;
    for (std::int64_t day = kFirstDay; day < kFirstDay + 365; ++day) {
        const auto drawn = MissionCatalogue::DrawForDay(day);
        EXPECT_EQ(drawn, MissionCatalogue::DrawForDay(day));
        // A set drops repeats, so a size of 3 means that no two of the day's missions count the
        // same fact.
        std::set<PlayFact> facts;
        for (int kind : drawn) facts.insert(kinds[static_cast<std::size_t>(kind)].fact);
        EXPECT_EQ(facts.size(), 3u) << "day " << day;
        everDrawn.insert(drawn.begin(), drawn.end());
        // Adds 1 for a draw equal to the day before's, and the total must stay 0.
        sameAsDayBefore += drawn == MissionCatalogue::DrawForDay(day - 1);
    }
    EXPECT_EQ(everDrawn.size(), kinds.size()) << "a year draws every kind";
    EXPECT_EQ(sameAsDayBefore, 0);
}

// The counts of every knife are kept when the stage is decided, not at each knife: the store
// holds the last decided stage's progress, the missions show the stage's own as well.
TEST_F(DailyMissionsTest, EveryKnifesCountsAreKeptWhenTheStageIsDecided) {
    const auto [day, slot] = DayWith("STRIKE 25 COINS");
    GoTo(day);
    // The key is built from the slot, not from the kind of mission.
    const std::string key = "MISSION_" + std::to_string(slot) + "_PROGRESS";
    for (int i = 0; i < 3; ++i) Missions().Report(PlayFact::CoinStruck);
    EXPECT_EQ(At(slot).progress, 3);
    EXPECT_EQ(engine::Preferences::Current().GetInt(key), 0) << "kept at every coin";
    Missions().Report(PlayFact::StageCleared);
    EXPECT_EQ(engine::Preferences::Current().GetInt(key), 3);
    // One more coin after the stage was decided: the store stays at 3 until the run's end writes
    // 4.
    Missions().Report(PlayFact::CoinStruck);
    Missions().Report(PlayFact::RunPlayed);
    EXPECT_EQ(engine::Preferences::Current().GetInt(key), 4) << "a lost run keeps its stage's counts too";
}

// An edited store's progress at the top of an int, or a stage number as large, counts on to
// the target instead of wrapping below zero.
TEST_F(DailyMissionsTest, ACountFromAnEditedStoreNeverWraps) {
    const auto [day, slot] = DayWith("STRIKE 25 COINS");
    GoTo(day);
    // Reading the mission first lets the new day begin before the store is edited. A day begins at
    // progress 0, which would drop the edited number.
    ASSERT_FALSE(At(slot).done);
    engine::Preferences::Current().SetInt("MISSION_" + std::to_string(slot) + "_PROGRESS", std::numeric_limits<int>::max());
    Missions().Report(PlayFact::CoinStruck);
    EXPECT_TRUE(At(slot).done);
    // Reported twice, so that a mission adding the two numbers up would pass the top of an int.
    Missions().Report(PlayFact::StageReached, std::numeric_limits<int>::max());
    Missions().Report(PlayFact::StageReached, std::numeric_limits<int>::max());
    for (const DailyMissions::Mission& mission : Missions().Missions()) EXPECT_GE(mission.progress, 0);
}

TEST_F(DailyMissionsTest, AMissionReachingItsTargetPaysOnceWithTheStreaksBonusAndIsQueuedForTheToast) {
    const auto [day, slot] = DayWith("STRIKE 25 COINS");
    GoTo(day);
    // One short of the target of 25: nothing is paid and no completion is queued yet.
    for (int i = 0; i < 24; ++i) Missions().Report(PlayFact::CoinStruck);
    EXPECT_EQ(At(slot).progress, 24);
    EXPECT_FALSE(At(slot).done);
    EXPECT_EQ(Coins(), 0);
    DailyMissions::Completion done;
    EXPECT_FALSE(Missions().TakeCompletion(done));
    Missions().Report(PlayFact::CoinStruck);
    EXPECT_TRUE(At(slot).done);
    EXPECT_EQ(Coins(), 20 + DailyMissions::kStreakBonusPerDay) << "the reward and the first day's bonus";
    // Taking a completion removes it from the queue, so the second call below finds none.
    ASSERT_TRUE(Missions().TakeCompletion(done));
    EXPECT_EQ(done.text, "STRIKE 25 COINS");
    EXPECT_EQ(done.reward, 20);
    EXPECT_EQ(done.streakBonus, DailyMissions::kStreakBonusPerDay);
    EXPECT_FALSE(Missions().TakeCompletion(done));
    // Reports past the target change nothing: progress holds at 25, and the balance stays at the
    // reward of 20 plus the bonus of 5.
    for (int i = 0; i < 30; ++i) Missions().Report(PlayFact::CoinStruck);
    EXPECT_EQ(Coins(), 25) << "paid once";
    EXPECT_EQ(At(slot).progress, 25);
    EXPECT_EQ(Missions().MissionsDone(), 1);
}

TEST_F(DailyMissionsTest, ARunsBestCountsOneRunAndTheHighestKeepsTheLargestReport) {
    {
        const auto [day, slot] = DayWith("CLEAR 15 STAGES IN A RUN");
        GoTo(day);
        for (int i = 0; i < 10; ++i) Missions().Report(PlayFact::StageCleared);
        // Ends the first run, so the 12 clears that follow are counted from 0 and not on top of
        // the 10.
        Missions().Report(PlayFact::RunPlayed);
        for (int i = 0; i < 12; ++i) Missions().Report(PlayFact::StageCleared);
        EXPECT_EQ(At(slot).progress, 12) << "the second run's 12, not 22";
        EXPECT_FALSE(At(slot).done);
    }
    {
        const auto [day, slot] = DayWith("REACH STAGE 30");
        GoTo(day);
        // The 4 comes last to show that a smaller report does not lower the 25. The 31 below then
        // completes the mission by passing 30 without ever equalling it.
        for (int stage : {12, 25, 4}) Missions().Report(PlayFact::StageReached, stage);
        EXPECT_EQ(At(slot).progress, 25);
        Missions().Report(PlayFact::StageReached, 31);
        EXPECT_TRUE(At(slot).done);
    }
}

TEST_F(DailyMissionsTest, LocalMidnightBringsTheNextDaysMissionsFromNothing) {
    const auto [day, slot] = DayWith("STICK 300 KNIVES");
    GoTo(day, 23);
    for (int i = 0; i < 100; ++i) Missions().Report(PlayFact::KnifeStuck);
    EXPECT_EQ(At(slot).progress, 100);
    // The zone is an hour ahead, so local midnight falls at 23:00 UTC; this is one microsecond
    // before it.
    clock->SetUnixMicros(day * kDay + 23 * 3600 * kSecond - 1);  // 23:59:59.999999 local
    EXPECT_EQ(At(slot).progress, 100);
    clock->SetUnixMicros(day * kDay + 23 * 3600 * kSecond);  // local midnight
    const auto next = MissionCatalogue::DrawForDay(day + 1);
    for (int i = 0; i < MissionCatalogue::kPerDay; ++i) {
        // Compares addresses: a mission's kind must point at the catalogue's own entry, not at a
        // copy.
        EXPECT_EQ(At(i).kind, &MissionCatalogue::All()[static_cast<std::size_t>(next[static_cast<std::size_t>(i)])]);
        EXPECT_EQ(At(i).progress, 0);
        EXPECT_FALSE(At(i).done);
    }
}

// Each day, played or not: the streak the title shows then, and what the day's first mission
// adds. A day not played yet keeps yesterday's streak alive; the day after it starts again.
TEST_F(DailyMissionsTest, TheStreakGrowsDayByDayHoldsItsBonusAtDaySevenAndAMissedDayStartsItAgain) {
    struct Step {
        bool played;
        int streak;
        int bonus;
    };
    const int b = DailyMissions::kStreakBonusPerDay;
    // The bonus is what a first mission would pay that day. On the fourth day, not played, the
    // streak still shows 3, but playing would make it 4, hence 4 * b. The day after starts again
    // at 1. From day seven of a streak the bonus stays at 7 * b while the streak counts on.
    const Step steps[] = {{true, 1, b},      {true, 2, 2 * b},  {true, 3, 3 * b},  {false, 3, 4 * b},
                          {true, 1, b},      {true, 2, 2 * b},  {true, 3, 3 * b},  {true, 4, 4 * b},
                          {true, 5, 5 * b},  {true, 6, 6 * b},  {true, 7, 7 * b},  {true, 8, 7 * b},
                          {true, 9, 7 * b}};
    std::int64_t day = kFirstDay;
    for (const Step& step : steps) {
        // Moves on before each step, so the steps fall on consecutive days from the day after
        // kFirstDay.
        GoTo(++day);
        // A single thrown knife is enough to count the day as played.
        if (step.played) Missions().Report(PlayFact::KnifeThrown);
        EXPECT_EQ(Missions().StreakDays(), step.streak) << "day " << day - kFirstDay;
        EXPECT_EQ(Missions().StreakBonus(), step.bonus) << "day " << day - kFirstDay;
        EXPECT_EQ(Missions().PlayedToday(), step.played);
    }
    // The last step's day was played. One day later its streak would still show; two days later a
    // whole day has been missed.
    GoTo(day + 2);
    EXPECT_EQ(Missions().StreakDays(), 0) << "two days later the streak has gone";
}

TEST_F(DailyMissionsTest, OnlyTheDaysFirstMissionPaysTheBonus) {
    const auto [day, slot] = DayWith("BEAT A BOSS");
    GoTo(day - 1);
    // Playing the day before makes the boss day the streak's second, so its first mission pays 15
    // + 2 * 5 = 25.
    Missions().Report(PlayFact::KnifeThrown);
    GoTo(day);
    Missions().Report(PlayFact::BossBeaten);
    EXPECT_EQ(Coins(), 15 + 2 * DailyMissions::kStreakBonusPerDay);
    EXPECT_TRUE(Missions().StreakBonusPaidToday());
    const int before = Coins();
    // The next slot, wrapping from the last to the first, so it differs from the boss mission's.
    const int other = (slot + 1) % MissionCatalogue::kPerDay;
    const MissionKind& kind = *At(other).kind;
    // Enough for either way of counting: a Highest mission is done at the first report of its
    // target, the others are fed one at a time. Reports after completion pay nothing more.
    for (int i = 0; i < kind.target; ++i)
        Missions().Report(kind.fact, kind.count == MissionKind::Count::Highest ? kind.target : 1);
    EXPECT_TRUE(At(other).done);
    EXPECT_EQ(Coins(), before + kind.reward);
}

TEST_F(DailyMissionsTest, AStoreFromBeforeMissionsOrWithAKindOutOfRangeBeginsTheDayAtNothing) {
    GoTo(kFirstDay);
    engine::PreferenceStore& store = engine::Preferences::Current();
    // The store claims today's missions are already drawn, so only the unusable kind 9999 can make
    // the day begin again. That must also drop the 77 and write the proper draw over the bad kind.
    store.SetInt("MISSIONS_DAY", static_cast<int>(kFirstDay));
    store.SetInt("MISSION_0_KIND", 9999);
    store.SetInt("MISSION_0_PROGRESS", 77);
    store.SetInt("MISSION_1_KIND", 0);
    EXPECT_EQ(Missions().MissionsDone(), 0);
    for (int i = 0; i < MissionCatalogue::kPerDay; ++i) EXPECT_EQ(At(i).progress, 0);
    EXPECT_EQ(Missions().StreakDays(), 0);
    EXPECT_EQ(store.GetInt("MISSION_0_KIND"), MissionCatalogue::DrawForDay(kFirstDay)[0]);
}

} // namespace
} // namespace QuillmereGames
