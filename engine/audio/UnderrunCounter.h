#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>

namespace engine {

// Counts the times the audio device ran out of sound, told only when the mixer hands it
// each buffer: the device holds at most kHeld buffers (the one playing and the next, as SDL
// sets a device up) and asks for the next as soon as one has played, so a buffer handed
// over more than kHeld buffers' length after the one before found the device silent: an
// underrun. Judged from one buffer to the next only, so that a device whose clock runs a
// little fast or slow (SDL's dummy and disk drivers sleep a whole number of milliseconds a
// buffer) is not taken for one that ran dry. Fed by the mixer's thread alone; the figures
// may be read from any thread.
class UnderrunCounter {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kHeld = 2;

    // A buffer of `length` was handed to the device at `at`.
    void HandedOver(Clock::time_point at, Clock::duration length);

    std::int64_t Underruns() const { return underruns_.load(std::memory_order_relaxed); }
    std::int64_t Buffers() const { return buffers_.load(std::memory_order_relaxed); }
    // The sound handed over so far, in seconds.
    double Seconds() const;

private:
    bool started_ = false;
    Clock::time_point dry_{};  // when the device has played all it holds, unless given more
    std::atomic<std::int64_t> underruns_{0};
    std::atomic<std::int64_t> buffers_{0};
    std::atomic<std::int64_t> handedNanoseconds_{0};
};

} // namespace engine
