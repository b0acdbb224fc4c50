/*
 * Checks the 64-bit form in which a date-time is stored, and its decimal text. The low 62 bits
 * hold ticks and the top two hold the kind; PackLocal turns a local time into UTC ticks marked as
 * local, and Unpack applies the zone offset again. Both take the zone from the clock of the
 * running runtime, so each test sets that clock before converting. Values that give no valid date,
 * and texts that are no 64-bit integer, come back empty.
 */
#include "economy/PackedDateTime.h"

#include "economy/TimeSpan.h"
#include "engine/core/Runtime.h"
#include "engine/headless/ManualClock.h"
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>

namespace {

constexpr std::int64_t kHour = TimeSpan::TicksPerHour;

// Ticks of a civil date-time, on whatever clock it is read.
std::int64_t Ticks(int year, int month, int day, int hour = 0, int minute = 0) {
    // Tick 0 is midnight at the start of year 1, so the day number of that date is subtracted.
    std::int64_t days = engine::DateTime::DaysFromCivil(year, month, day) - engine::DateTime::DaysFromCivil(1, 1, 1);
    return days * TimeSpan::TicksPerDay + hour * kHour + minute * TimeSpan::TicksPerMinute;
}

class PackedDateTimeTest : public ::testing::Test {
protected:
    void SetZone(int hours) { clock->SetOffset(hours * 3600); }

    // Owned by the runtime declared after it; the pointer is kept to change the zone during a
    // test.
    engine::ManualClock* clock = new engine::ManualClock;
    engine::Runtime runtime{std::unique_ptr<engine::WallClock>(clock)};
};

TEST_F(PackedDateTimeTest, TheCalendarConstantsAreTheCivilDates) {
    EXPECT_EQ(PackedDateTime::UnixEpochTicks, Ticks(1970, 1, 1));
    // The last tick of year 9999, one before the year 10000 begins.
    EXPECT_EQ(PackedDateTime::MaxTicks, Ticks(10000, 1, 1) - 1);
}

TEST_F(PackedDateTimeTest, ALocalTimeIsStoredAsItsUtcInstant) {
    SetZone(7);
    std::int64_t packed = PackedDateTime::PackLocal(Ticks(2024, 3, 1, 18));
    EXPECT_EQ(PackedDateTime::ToText(packed), "-8584923160854775808");
    // The mask drops the two kind bits and leaves the UTC ticks: 18:00 at +7 is 11:00.
    EXPECT_EQ(packed & ((std::int64_t{1} << 62) - 1), Ticks(2024, 3, 1, 11));
    EXPECT_EQ(PackedDateTime::Unpack(packed), Ticks(2024, 3, 1, 18));
    SetZone(-5);
    // The same stored value read at -5 shows 06:00, because the instant is kept and not the local
    // hour.
    EXPECT_EQ(PackedDateTime::Unpack(packed), Ticks(2024, 3, 1, 6));
}

TEST_F(PackedDateTimeTest, TheOffsetIsTheOneInForceAtTheInstant) {
    // Summer time from 2024-03-31 01:00 UTC: one hour ahead of UTC before, two after.
    const std::int64_t change = (engine::DateTime::DaysFromCivil(2024, 3, 31) * 86400) + 3600;
    clock->SetOffsetRule([change](std::int64_t unixSeconds) { return unixSeconds < change ? 3600 : 7200; });
    const std::int64_t winter = Ticks(2024, 3, 30, 12), summer = Ticks(2024, 4, 1, 12);
    // Noon before the change is 11:00 UTC and noon after it is 10:00 UTC, so the offset must
    // belong to the converted date and not to the present.
    EXPECT_EQ(PackedDateTime::PackLocal(winter) & ((std::int64_t{1} << 62) - 1), winter - kHour);
    EXPECT_EQ(PackedDateTime::PackLocal(summer) & ((std::int64_t{1} << 62) - 1), summer - 2 * kHour);
    EXPECT_EQ(PackedDateTime::Unpack(PackedDateTime::PackLocal(winter)), winter);
    EXPECT_EQ(PackedDateTime::Unpack(PackedDateTime::PackLocal(summer)), summer);
}

struct UnpackCase {
    const char* what;
    int zoneHours;
    std::int64_t packed;
    std::optional<std::int64_t> expected;
};

TEST_F(PackedDateTimeTest, UnpackingFollowsTheKindBits) {
    const std::int64_t ceiling = std::int64_t{1} << 62;
    const std::int64_t local = LLONG_MIN;
    // Bit 62 alone means UTC and the sign bit means local, with or without bit 62. Local ticks
    // just below 2^62 stand for times before year 1: minus 4 hours at +7 gives 03:00 on the first
    // day. If the result is still negative, a day is added, so 0 at -5 gives 19:00. Results past
    // the last date are refused.
    const UnpackCase cases[] = {
        {"unspecified: no zone conversion", 7, Ticks(2024, 3, 1, 11), Ticks(2024, 3, 1, 11)},
        {"utc: no zone conversion", 7, Ticks(2024, 3, 1, 11) | ceiling, Ticks(2024, 3, 1, 11)},
        {"both kind bits: local", 7, Ticks(2024, 3, 1, 11) | ceiling | local, Ticks(2024, 3, 1, 18)},
        {"unspecified beyond the last date", 0, PackedDateTime::MaxTicks + 1, std::nullopt},
        {"local before year 1 in utc", 7, (ceiling - 4 * kHour) | local, Ticks(1, 1, 1, 3)},
        {"local before year 1 after the offset: one day added", -5, local, Ticks(1, 1, 1, 19)},
        {"local past the last date in utc", -5, (Ticks(10000, 1, 1, 4)) | local, Ticks(9999, 12, 31, 23)},
        {"local past the last date after the offset", 7, PackedDateTime::MaxTicks | local, std::nullopt},
        {"local ticks far beyond every date", 0, (ceiling - 2 * TimeSpan::TicksPerDay) | local, std::nullopt},
    };
    for (const UnpackCase& c : cases) {
        SetZone(c.zoneHours);
        EXPECT_EQ(PackedDateTime::Unpack(c.packed), c.expected) << c.what;
    }
}

TEST_F(PackedDateTimeTest, EarlyAndLateLocalTimesRoundTrip) {
    // At +14 the first local tick lies 14 hours before year 1 in UTC, and at -12 the last one lies
    // past year 9999, yet both must come back unchanged.
    for (int zone : {-12, 0, 14}) {
        SetZone(zone);
        for (std::int64_t ticks : {std::int64_t{0}, Ticks(1, 1, 1, 3), Ticks(2024, 3, 1, 18), PackedDateTime::MaxTicks})
            EXPECT_EQ(PackedDateTime::Unpack(PackedDateTime::PackLocal(ticks)), ticks) << zone << " " << ticks;
    }
}

TEST_F(PackedDateTimeTest, TheTextIsADecimal64BitInteger) {
    // White space around the number and a single sign are accepted. One past the largest 64-bit
    // value is refused rather than clamped, and so are inner spaces, hexadecimal and written
    // dates.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"-8584923160854775808", -8584923160854775808LL},
        {" \t42\r\n", 42},
        {"+42", 42},
        {"-0", 0},
        {"-9223372036854775808", LLONG_MIN},
        {"9223372036854775807", LLONG_MAX},
        {"9223372036854775808", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"+-5", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"0x10", std::nullopt},
        {"2024-03-01 18:00", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(PackedDateTime::FromText(text), expected) << '"' << text << '"';
}

} // namespace
