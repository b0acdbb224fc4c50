/*
 * Drives the daily reward on a virtual clock: when it is due, what is stored for the next one, how
 * the countdown splits and how large a reward is. ResetNextRewardTime stores the present plus the
 * configured period, and CanRewardNow and TimeUntilNextReward compare that stored moment with the
 * clock. Frames advance the clock, so tests that need exact times set it, or read it, after Load
 * has run its frame. Countdown ticks are tenths of a microsecond, hence the factor of 10 on
 * wall-clock values.
 */
#include "economy/DailyRewardManager.h"

#include "economy/PackedDateTime.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/headless/ManualClock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Log.h"
#include "engine/prefs/Preferences.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace QuillmereGames {
namespace {

constexpr std::int64_t kSecond = 1'000'000;  // wall-clock microseconds
constexpr std::int64_t kHour = 3600 * kSecond;

// Turns a local civil hour into Unix time by subtracting the zone offset: 12:00 at +7 is 05:00
// UTC. An hour below zero simply falls on the day before.
std::int64_t UnixMicros(int year, int month, int day, int hour, int offsetHours) {
    return (engine::DateTime::DaysFromCivil(year, month, day) * 86400 + (hour - offsetHours) * 3600) * kSecond;
}

// A gameplay scene with the daily reward manager, on a virtual wall clock.
class DailyRewardManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::Use(engine::PreferenceStore::InMemory());
        engine::Log::Clear();
        runtime.RegisterScene("Gameplay", [this](engine::Runtime& r) {
            auto& manager = r.Create("DailyRewardManager").AddComponent<DailyRewardManager>();
            // Applied while the scene loads, so a test that wants other settings from the start
            // must assign configure before Load.
            if (configure) configure(manager);
        });
    }
    DailyRewardManager& Load() {
        runtime.LoadNow("Gameplay");
        runtime.Frame(1.0f / 60);
        return *DailyRewardManager::Instance();
    }
    static std::string StoredText() {
        // The fallback is no packed time, so a missing key cannot be mistaken for a stored one.
        return engine::Preferences::Current().GetString("QUILLMEREGAMES_DAILY_REWARD_TIME", "absent");
    }

    // The runtime below takes ownership of this clock, and the plain pointer stays usable as long
    // as the runtime lives. It must be declared first, because members are initialised in order.
    engine::ManualClock* clock = new engine::ManualClock;
    engine::Runtime runtime{std::unique_ptr<engine::WallClock>(clock)};
    std::function<void(DailyRewardManager&)> configure;
};

TEST_F(DailyRewardManagerTest, ARewardIsDueWhenNothingIsStored) {
    DailyRewardManager& rewards = Load();
    EXPECT_TRUE(rewards.CanRewardNow());
    EXPECT_EQ(rewards.TimeUntilNextReward().Ticks(), 0);
    EXPECT_EQ(StoredText(), "absent");
}

TEST_F(DailyRewardManagerTest, TheNextRewardIsStoredAsThePackedLocalTime) {
    clock->SetOffset(7 * 3600);
    DailyRewardManager& rewards = Load();
    // Set after Load, whose frame would have moved the clock past noon. The default period of six
    // hours then leads to 18:00 local time, which is 11:00 UTC.
    clock->SetUnixMicros(UnixMicros(2024, 3, 1, 12, 7));
    rewards.ResetNextRewardTime();
    EXPECT_EQ(StoredText(), "-8584923160854775808");
}

TEST_F(DailyRewardManagerTest, TheRewardIsDueOnePeriodLaterAndNotBefore) {
    DailyRewardManager& rewards = Load();
    const std::int64_t start = clock->UnixMicros();
    rewards.ResetNextRewardTime();
    EXPECT_EQ(rewards.TimeUntilNextReward().Ticks(), 6 * kHour * 10);
    EXPECT_FALSE(rewards.CanRewardNow());

    runtime.Frame(1.0f / 60);
    EXPECT_LT(rewards.TimeUntilNextReward().Ticks(), 6 * kHour * 10);
    // One microsecond before the moment, which leaves 10 ticks on the countdown.
    clock->SetUnixMicros(start + 6 * kHour - 1);
    EXPECT_FALSE(rewards.CanRewardNow());
    EXPECT_EQ(rewards.TimeUntilNextReward().Ticks(), 10);
    clock->SetUnixMicros(start + 6 * kHour);
    EXPECT_TRUE(rewards.CanRewardNow());
    clock->SetUnixMicros(start + 7 * kHour);
    EXPECT_TRUE(rewards.CanRewardNow());
    // An overdue reward stays due and its countdown runs below zero, here to minus one hour.
    EXPECT_EQ(rewards.TimeUntilNextReward().Hours(), -1);
}

TEST_F(DailyRewardManagerTest, AChangeOfZoneDoesNotMoveTheReward) {
    clock->SetOffset(7 * 3600);
    DailyRewardManager& rewards = Load();
    const std::int64_t start = clock->UnixMicros();
    rewards.ResetNextRewardTime();
    // The stored moment is a UTC instant and no frame runs in this loop, so the remaining time has
    // to be exactly six hours in every zone.
    for (int zone : {-5, 0, 14, 7}) {
        clock->SetOffset(zone * 3600);
        EXPECT_EQ(rewards.TimeUntilNextReward().Ticks(), 6 * kHour * 10) << zone;
    }
    clock->SetUnixMicros(start + 7 * kHour);  // the device clock moved past the moment
    EXPECT_TRUE(rewards.CanRewardNow());
}

TEST_F(DailyRewardManagerTest, TheCountdownShowsThePeriodsParts) {
    struct Case {
        int hours, minutes, seconds;
        int shownDays, shownHours, shownMinutes, shownSeconds;
    };
    // The three settings are summed before they are split again: 3725 seconds show as 1 hour, 2
    // minutes and 5 seconds, 25 hours as 1 day and 1 hour, and 2 hours with -30 minutes as 1 hour
    // 30. A negative sum is a moment in the past, so the reward is due at once.
    const Case cases[] = {
        {6, 0, 0, 0, 6, 0, 0},    {1, 5, 9, 0, 1, 5, 9},     {0, 90, 0, 0, 1, 30, 0},
        {0, 0, 3725, 0, 1, 2, 5}, {25, 0, 0, 1, 1, 0, 0},    {2, -30, 0, 0, 1, 30, 0},
        {-1, 0, 0, 0, -1, 0, 0},
    };
    DailyRewardManager& rewards = Load();
    for (const Case& c : cases) {
        rewards.rewardHours = c.hours, rewards.rewardMinutes = c.minutes, rewards.rewardSeconds = c.seconds;
        // No frame runs between storing and reading, so the countdown still shows the whole
        // period.
        rewards.ResetNextRewardTime();
        TimeSpan left = rewards.TimeUntilNextReward();
        EXPECT_EQ(left.Days(), c.shownDays) << c.hours << ":" << c.minutes << ":" << c.seconds;
        EXPECT_EQ(left.Hours(), c.shownHours) << c.hours << ":" << c.minutes << ":" << c.seconds;
        EXPECT_EQ(left.Minutes(), c.shownMinutes) << c.hours << ":" << c.minutes << ":" << c.seconds;
        EXPECT_EQ(left.Seconds(), c.shownSeconds) << c.hours << ":" << c.minutes << ":" << c.seconds;
        EXPECT_EQ(rewards.CanRewardNow(), c.hours < 0);
    }
}

TEST_F(DailyRewardManagerTest, AnEndlessPeriodStopsAtTheLastDate) {
    // INT_MAX hours are about 245,000 years, far past the last date that can be stored, so the sum
    // has to stop there instead of wrapping into the past.
    configure = [](DailyRewardManager& m) { m.rewardHours = INT_MAX, m.rewardMinutes = INT_MAX; };
    DailyRewardManager& rewards = Load();
    rewards.ResetNextRewardTime();
    std::optional<std::int64_t> stored = PackedDateTime::FromText(StoredText());
    ASSERT_TRUE(stored);
    EXPECT_EQ(PackedDateTime::Unpack(*stored), PackedDateTime::MaxTicks);
    EXPECT_FALSE(rewards.CanRewardNow());
}

TEST_F(DailyRewardManagerTest, RewardsAreMultiplesOfFiveWithinTheBounds) {
    DailyRewardManager& rewards = Load();
    // A fixed seed makes the counts below the same at every run.
    engine::Random::Seed(2024);
    std::map<int, int> seen;
    for (int draw = 0; draw < 5100; ++draw) ++seen[rewards.GetRandomReward()];
    ASSERT_EQ(seen.size(), 11u);
    for (const auto& [reward, count] : seen) {
        EXPECT_EQ(reward % 5, 0);
        EXPECT_GE(reward, 50);
        EXPECT_LE(reward, 100);
        // The 51 whole numbers from 50 to 100 are rounded down to multiples of 5. Each multiple
        // below 100 gathers five of them, about 500 of the 5100 draws, while 100 gathers only
        // itself, about 100 draws. Both tolerances are roughly five standard deviations wide.
        if (reward < 100) {
            EXPECT_NEAR(count, 500, 110) << reward;
        }
    }
    EXPECT_NEAR(seen[100], 100, 50);

    // Equal bounds fix the drawn number, which shows the rounding: 12 becomes 10 and -7 becomes
    // -5, so it goes towards zero.
    rewards.minRewardValue = rewards.maxRewardValue = 12;
    EXPECT_EQ(rewards.GetRandomReward(), 10);
    rewards.minRewardValue = rewards.maxRewardValue = -7;
    EXPECT_EQ(rewards.GetRandomReward(), -5);
}

// A text longer than any the format writes is unreadable too, even a number padded with
// spaces; the warning quotes at most the first 40 bytes of it.
TEST_F(DailyRewardManagerTest, AnUnreadableStoredTimeMakesTheRewardDueWithOneWarning) {
    // Covers words, trailing letters, a number beyond 64 bits, a number whose ticks lie past the
    // last date, blanks, a valid number padded from 20 to 22 characters, and a huge text.
    const std::string texts[] = {"soon", "12a", "99999999999999999999", "4611686018427387903", "   ",
                                 " -8584923160854775808 ", std::string(1'000'000, '7')};
    DailyRewardManager& rewards = Load();
    for (const std::string& stored : texts) {
        const std::string text = stored.size() <= 40 ? stored : stored.substr(0, 40) + "... (1000000 bytes)";
        engine::Log::Clear();
        engine::Preferences::Current().SetString("QUILLMEREGAMES_DAILY_REWARD_TIME", stored);
        // Six questions over three frames may log a single line, so the manager must not warn
        // again about a text it has already reported.
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_TRUE(rewards.CanRewardNow()) << text;
            EXPECT_LE(rewards.TimeUntilNextReward().Ticks(), 0) << text;
            runtime.Frame(1.0f / 60);
        }
        EXPECT_EQ(engine::Log::Lines().size(), 1u) << text;
        EXPECT_TRUE(engine::Log::Contains("\"" + text + "\" is no date-time", engine::Log::Level::Warning)) << text;

        // Replaces the unreadable text with a valid time, which ends the due state without another
        // warning.
        rewards.ResetNextRewardTime();
        EXPECT_FALSE(rewards.CanRewardNow()) << text;
        EXPECT_EQ(engine::Log::Lines().size(), 1u) << text;
    }
}

TEST_F(DailyRewardManagerTest, ALaterManagerIsDestroyedAtTheEndOfItsFrame) {
    DailyRewardManager& first = Load();
    runtime.LoadNow("Gameplay");
    std::vector<DailyRewardManager*> managers;
    runtime.FindAllOfType(managers);
    // The newcomer still exists right after the load, so code that searches by type can meet two
    // managers until the frame ends; Instance already names the first.
    EXPECT_EQ(managers.size(), 2u);
    EXPECT_EQ(DailyRewardManager::Instance(), &first);

    runtime.Frame(1.0f / 60);
    managers.clear();
    runtime.FindAllOfType(managers);
    ASSERT_EQ(managers.size(), 1u);
    EXPECT_EQ(managers[0], &first);
}

} // namespace
} // namespace QuillmereGames
