#pragma once
#include <cstdint>

#include "engine/platform/DateTime.h"

namespace engine {

// The current runtime's clocks, read the way game code reads them.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Scaled seconds since the runtime started.
    static float SinceStart();
    static float Unscaled();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static std::uint64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);
    // Milliseconds since the device started, wrapping like a 32-bit signed counter.
    static std::int32_t TickCount();
    // The local wall-clock date-time now, with the zone's UTC offset in force.
    static DateTime LocalNow();
    // The zone's offset from UTC, in seconds, in force at a UTC instant (Unix seconds).
    static int UtcOffsetAt(std::int64_t unixSeconds);
};

} // namespace engine
