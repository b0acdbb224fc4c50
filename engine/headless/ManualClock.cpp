#include "engine/headless/ManualClock.h"

#include <cmath>

namespace engine {

std::int32_t ManualClock::TickCount() const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(tickMicros_ / 1000)));
}

int ManualClock::UtcOffsetAt(std::int64_t unixSeconds) const { return rule_ ? rule_(unixSeconds) : 0; }

void ManualClock::AdvanceVirtual(double seconds) {
    auto micros = static_cast<std::int64_t>(std::llround(seconds * 1e6));
    unixMicros_ += micros;
    tickMicros_ += micros;
}

void ManualClock::SetOffset(int offsetSeconds) {
    rule_ = [offsetSeconds](std::int64_t) { return offsetSeconds; };
}

} // namespace engine
