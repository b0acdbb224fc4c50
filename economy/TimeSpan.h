#pragma once
#include <cstdint>

// A signed span of time in ticks of 100 ns, with the components a countdown shows. The
// components are truncated toward zero, so all of them are negative for a negative span.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr explicit TimeSpan(std::int64_t ticks = 0) : ticks_(ticks) {}

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }

private:
    std::int64_t ticks_;
};
