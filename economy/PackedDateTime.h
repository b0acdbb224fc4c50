#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A date-time packed into a signed 64-bit integer, kept as its decimal text. Bits 0 to 61
// count ticks of 100 ns since 0001-01-01 00:00:00 of the proleptic Gregorian calendar; bits
// 62 and 63 give the kind, bit 63 first: 00 unspecified, 01 UTC, 10 (and 11) local.
//
// A local date-time is packed as the ticks of the same instant in UTC (2^62 added when
// they fall below zero), so a change of the device's time zone does not move it; unpacking
// adds back the zone's offset in force at that instant. Offsets come from the runtime's wall
// clock (engine::Time). Date-times are handled as ticks on their own clock: local ones as
// the wall clock of this zone shows them.
class PackedDateTime {
public:
    // 9999-12-31 23:59:59.9999999, the last representable moment.
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    // The longest text ToText writes: a minus sign and 19 digits.
    static constexpr std::size_t LongestText = 20;
    // 1970-01-01 00:00:00.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // The local wall-clock date-time now.
    static std::int64_t LocalNowTicks();

    // A local date-time, 0 <= localTicks <= MaxTicks, packed. In a gap or an overlap of the
    // zone's offsets the wall clock names two instants, or none; one of them is taken.
    static std::int64_t PackLocal(std::int64_t localTicks);
    // The date-time a packed value holds, on its own clock; none when it lies outside
    // 0 to MaxTicks.
    static std::optional<std::int64_t> Unpack(std::int64_t packed);

    static std::string ToText(std::int64_t packed);
    // A decimal 64-bit integer, with surrounding white space and a leading sign allowed;
    // none for anything else.
    static std::optional<std::int64_t> FromText(std::string_view text);

private:
    static std::int64_t OffsetTicksAtUtc(std::int64_t utcTicks);
};
