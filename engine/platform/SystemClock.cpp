/*
 * Reads the time from the operating system: a tick count for measuring spans, the wall clock for
 * instants, and the local zone's offset for a given instant.
 */
#include "engine/platform/SystemClock.h"

#include <chrono>
#include <ctime>

namespace engine {

std::int32_t SystemClock::TickCount() const {
    timespec ts{};
#ifdef CLOCK_BOOTTIME
    // This clock goes on counting while the device is suspended.
    clock_gettime(CLOCK_BOOTTIME, &ts);
#else
    clock_gettime(CLOCK_MONOTONIC, &ts);
#endif
    auto ms = static_cast<std::uint64_t>(ts.tv_sec) * 1000u + static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
    // Keeps the low 32 bits, so the count turns negative after 2147483647 ms, about 24.9 days, and
    // wraps on from there.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

std::int64_t SystemClock::UnixMicros() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetAt(std::int64_t unixSeconds) const {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // An instant the C library cannot convert is treated as UTC.
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

} // namespace engine
