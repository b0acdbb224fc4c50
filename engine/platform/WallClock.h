#pragma once
#include <cstdint>

namespace engine {

// The platform's clocks that the frame loop does not own: the device's millisecond tick
// count, the wall-clock instant and the local zone's offset from UTC at an instant.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::int32_t TickCount() const = 0;
    virtual std::int64_t UnixMicros() const = 0;
    virtual int UtcOffsetAt(std::int64_t unixSeconds) const = 0;
    // Virtual clocks move with the frame loop; the system clock ignores this.
    virtual void AdvanceVirtual(double /*seconds*/) {}
};

} // namespace engine
