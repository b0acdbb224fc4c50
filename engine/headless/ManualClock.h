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
