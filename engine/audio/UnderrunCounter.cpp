/*
 * Predicts at each hand-over when the device will run dry, and compares the next one with that.
 */
#include "engine/audio/UnderrunCounter.h"

namespace engine {

void UnderrunCounter::HandedOver(Clock::time_point at, Clock::duration length) {
    if (started_ && at > dry_) underruns_.fetch_add(1, std::memory_order_relaxed);
    // With 10 ms buffers, one at 0 sets 20 ms: the next counts at 25 ms, not at 20.
    dry_ = at + kHeld * length;
    started_ = true;
    buffers_.fetch_add(1, std::memory_order_relaxed);
    handedNanoseconds_.fetch_add(std::chrono::duration_cast<std::chrono::nanoseconds>(length).count(),
                                 std::memory_order_relaxed);
}

double UnderrunCounter::Seconds() const {
    return static_cast<double>(handedNanoseconds_.load(std::memory_order_relaxed)) * 1e-9;
}

} // namespace engine
