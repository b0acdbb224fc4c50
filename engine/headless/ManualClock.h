#pragma once
#include <functional>

#include "engine/platform/WallClock.h"

namespace engine {

// A virtual clock for headless runs: it moves only with the frame loop, or when a test
// sets it. The zone is a fixed offset, or a rule the test gives (for a change of zone or
// of summer time).
class ManualClock : public WallClock {
public:
    std::int32_t TickCount() const override;
    std::int64_t UnixMicros() const override { return unixMicros_; }
    int UtcOffsetAt(std::int64_t unixSeconds) const override;
    void AdvanceVirtual(double seconds) override;

    void SetUnixMicros(std::int64_t micros) { unixMicros_ = micros; }
    // Sets the clock to a local date-time (seconds since 1970-01-01 00:00 on the wall clock),
    // by the zone's offset in force there.
    void SetLocalSeconds(std::int64_t localSeconds);
    void SetOffset(int offsetSeconds);
    void SetOffsetRule(std::function<int(std::int64_t unixSeconds)> rule) { rule_ = std::move(rule); }
    void SetTickMillis(std::int64_t ms) { tickMicros_ = ms * 1000; }

private:
    std::int64_t unixMicros_ = 1767225600LL * 1000000;  // 2026-01-01 00:00 UTC
    std::int64_t tickMicros_ = 5000LL * 1000;
    std::function<int(std::int64_t)> rule_;
    double carryMicros_ = 0;
};

} // namespace engine
