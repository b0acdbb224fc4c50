#pragma once
#include <cstdint>
#include <string>

namespace engine {

// A civil date-time in a zone: the fields as a clock on the wall shows them, the zone's
// offset from UTC then, and the instant itself.
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int microsecond = 0;
    int offsetSeconds = 0;         // local = UTC + offset
    std::int64_t unixMicros = 0;   // the instant, microseconds since 1970-01-01 UTC

    // The date-time of a UTC instant seen at a given offset.
    static DateTime FromUnixMicros(std::int64_t unixMicros, int offsetSeconds);
    // Days since 1970-01-01 of a proleptic Gregorian date, and back.
    static std::int64_t DaysFromCivil(int year, int month, int day);
    static void CivilFromDays(std::int64_t days, int& year, int& month, int& day);
    // A day since 1970-01-01 as its date, "YYYY-MM-DD".
    static std::string DateText(std::int64_t days);
};

} // namespace engine
