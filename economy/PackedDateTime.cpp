/*
 * Converts between local date-time ticks, a packed 64-bit number and its decimal text. The packed
 * form holds the moment in UTC with a flag saying it was local, so unpacking applies the offset
 * this device has for that instant, which may differ from the one used when packing. Reading goes
 * through FromText and then Unpack, and either may refuse its input with an empty result.
 */
#include "economy/PackedDateTime.h"

#include "economy/TimeSpan.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <charconv>

namespace {

// The top bit is the flag and the low 62 bits hold the ticks. With the flag set the number is
// negative as a signed value, so the text PackLocal leads to starts with a minus sign.
constexpr std::uint64_t LocalKind = std::uint64_t{1} << 63;
constexpr std::int64_t TicksCeiling = std::int64_t{1} << 62;
constexpr std::uint64_t TicksMask = TicksCeiling - 1;

// Rounds down where plain division rounds towards zero: -7 by 2 gives -4, not -3.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

} // namespace

std::int64_t PackedDateTime::LocalNowTicks() {
    engine::DateTime now = engine::Time::LocalNow();
    return UnixEpochTicks + now.unixMicros * 10 + now.offsetSeconds * TimeSpan::TicksPerSecond;
}

std::int64_t PackedDateTime::PackLocal(std::int64_t localTicks) {
    // The offset depends on the UTC instant, which is not yet known, so it is found in two steps.
    // For 12:00 local at two hours ahead, the first guess is 2 hours; the offset is then looked up
    // at 10:00 and taken off, giving 10:00 UTC.
    std::int64_t guess = OffsetTicksAtUtc(localTicks);
    std::int64_t utcTicks = localTicks - OffsetTicksAtUtc(localTicks - guess);
    // A local time just after tick 0 can fall before it in UTC. Adding 2^62 keeps it within the 62
    // bits, and Unpack reverses this for values in the last day below that ceiling.
    if (utcTicks < 0) utcTicks += TicksCeiling;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(utcTicks) | LocalKind);
}

std::optional<std::int64_t> PackedDateTime::Unpack(std::int64_t packed) {
    auto bits = static_cast<std::uint64_t>(packed);
    auto ticks = static_cast<std::int64_t>(bits & TicksMask);
    if (bits & LocalKind) {
        if (ticks > TicksCeiling - TimeSpan::TicksPerDay) ticks -= TicksCeiling;
        ticks += OffsetTicksAtUtc(ticks);
        if (ticks < 0) ticks += TimeSpan::TicksPerDay;
    }
    if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
    return ticks;
}

std::string PackedDateTime::ToText(std::int64_t packed) { return std::to_string(packed); }

std::optional<std::int64_t> PackedDateTime::FromText(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    // from_chars accepts a minus sign but no plus, so a single plus is dropped first. "+-5" keeps
    // its plus and is refused.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be one number in range: "12x", an empty text and a value too large for
    // 64 bits are all refused.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Instants beyond the representable dates take the offset of the nearest representable one.
std::int64_t PackedDateTime::OffsetTicksAtUtc(std::int64_t utcTicks) {
    std::int64_t clamped = std::clamp<std::int64_t>(utcTicks, 0, MaxTicks);
    // Rounded down so that an instant half a second before 1970 belongs to second -1, not to
    // second 0.
    std::int64_t unixSeconds = FloorDiv(clamped - UnixEpochTicks, TimeSpan::TicksPerSecond);
    return engine::Time::UtcOffsetAt(unixSeconds) * TimeSpan::TicksPerSecond;
}
