#include "engine/headless/ManualClock.h"

#include <cmath>

namespace engine {

std::int32_t ManualClock::TickCount() const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(tickMicros_ / 1000)));
}

int ManualClock::UtcOffsetAt(std::int64_t unixSeconds) const { return rule_ ? rule_(unixSeconds) : 0; }

// The part of a microsecond that rounding leaves is carried to the next frame, so frames
// add up exactly (60 frames of 1/60 s are one second, not 1.00002 s).
void ManualClock::AdvanceVirtual(double seconds) {
    const double exact = seconds * 1e6 + carryMicros_;
    auto micros = static_cast<std::int64_t>(std::llround(exact));
    carryMicros_ = exact - static_cast<double>(micros);
    unixMicros_ += micros;
    tickMicros_ += micros;
}

void ManualClock::SetLocalSeconds(std::int64_t localSeconds) {
    unixMicros_ = (localSeconds - UtcOffsetAt(localSeconds)) * 1000000;
}

void ManualClock::SetOffset(int offsetSeconds) {
    rule_ = [offsetSeconds](std::int64_t) { return offsetSeconds; };
}

} // namespace engine
