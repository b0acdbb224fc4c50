/*
 * Converts between day counts or UTC microseconds and calendar fields with integer arithmetic
 * alone. An instant is shifted by its offset and split into days and time of day; CivilFromDays
 * then turns the days into a date, as it does for DateText.
 */
#include "engine/platform/DateTime.h"

#include <cstdio>

namespace engine {
namespace {
// Rounds down where C++ division truncates, so remainders stay non-negative before 1970:
// FloorDiv(-1, 400) is -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
} // namespace

std::int64_t DateTime::DaysFromCivil(int year, int month, int day) {
    // Years start in March here, which puts the leap day last; January and February count towards
    // the year before.
    std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2);
    std::int64_t era = FloorDiv(y, 400);
    std::int64_t yoe = y - era * 400;
    std::int64_t mp = (month + 9) % 12;
    // Days before the month, March being 0: April gives (153 + 2) / 5 = 31.
    std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void DateTime::CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    days += 719468;
    std::int64_t era = FloorDiv(days, 146097);
    std::int64_t doe = days - era * 146097;
    // Takes the leap days out before dividing. On an era's last day, 146096, this is 145999 / 365
    // = 399; without the last term it would be 400.
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

DateTime DateTime::FromUnixMicros(std::int64_t unixMicros, int offsetSeconds) {
    DateTime t;
    t.unixMicros = unixMicros;
    t.offsetSeconds = offsetSeconds;
    std::int64_t local = unixMicros + static_cast<std::int64_t>(offsetSeconds) * 1000000;
    std::int64_t seconds = FloorDiv(local, 1000000);
    // One microsecond before 1970 gives second -1 and microsecond 999999.
    t.microsecond = static_cast<int>(local - seconds * 1000000);
    std::int64_t days = FloorDiv(seconds, 86400);
    std::int64_t inDay = seconds - days * 86400;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(inDay / 3600);
    t.minute = static_cast<int>(inDay % 3600 / 60);
    t.second = static_cast<int>(inDay % 60);
    return t;
}

std::string DateTime::DateText(std::int64_t days) {
    int year = 0, month = 0, day = 0;
    CivilFromDays(days, year, month, day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

} // namespace engine
