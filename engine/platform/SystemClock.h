#pragma once
#include "engine/platform/WallClock.h"

namespace engine {

// The machine's own clocks and time-zone rules (through the C library's local time).
class SystemClock : public WallClock {
public:
    std::int32_t TickCount() const override;
    std::int64_t UnixMicros() const override;
    int UtcOffsetAt(std::int64_t unixSeconds) const override;
};

} // namespace engine
