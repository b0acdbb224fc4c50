/*
 * Answers from the current runtime on every call: frame timing comes from its frame clock, while
 * ticks, date and zone offset come from its wall clock.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {
FrameClock& Clock() { return Runtime::Current().Clock(); }
} // namespace

float Time::DeltaTime() { return Clock().DeltaTime(); }
float Time::UnscaledDeltaTime() { return Clock().UnscaledDeltaTime(); }
// Float steps widen as the run grows: from 131072 s on, neighbouring values are 1/64 s apart.
float Time::SinceStart() { return static_cast<float>(Clock().Time()); }
float Time::Unscaled() { return static_cast<float>(Clock().UnscaledTime()); }
float Time::TimeScale() { return Clock().TimeScale(); }
void Time::SetTimeScale(float scale) { Clock().SetTimeScale(scale); }
std::uint64_t Time::FrameCount() { return Clock().FrameCount(); }
int Time::TargetFrameRate() { return Clock().TargetFrameRate(); }
void Time::SetTargetFrameRate(int rate) { Clock().SetTargetFrameRate(rate); }
std::int32_t Time::TickCount() { return Runtime::Current().Wall().TickCount(); }

DateTime Time::LocalNow() {
    WallClock& wall = Runtime::Current().Wall();
    std::int64_t micros = wall.UnixMicros();
    // Division truncates toward zero, so a negative remainder takes off one more second to reach
    // the floor: -1500000 microseconds gives -1 - 1 = -2.
    std::int64_t seconds = micros / 1000000 - (micros % 1000000 < 0);
    return DateTime::FromUnixMicros(micros, wall.UtcOffsetAt(seconds));
}

int Time::UtcOffsetAt(std::int64_t unixSeconds) { return Runtime::Current().Wall().UtcOffsetAt(unixSeconds); }

} // namespace engine
