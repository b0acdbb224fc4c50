/*
 * Feeds a counter with invented hand-over times, so gaps in playback can be checked to the
 * microsecond without an audio device. A helper turns a list of waits into hand-overs of equal
 * buffers and returns the underruns counted.
 */
#include "engine/audio/UnderrunCounter.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using Clock = UnderrunCounter::Clock;
using std::chrono::microseconds;

constexpr microseconds kBuffer{11610};  // 512 frames at 44,100 Hz

// Hands over one buffer after each of the given waits and answers the underruns counted.
std::int64_t UnderrunsAfter(const std::vector<microseconds>& waits) {
    UnderrunCounter counter;
    Clock::time_point at{};
    // The first buffer has no wait before it; each wait is measured from the hand-over before.
    counter.HandedOver(at, kBuffer);
    for (microseconds wait : waits) {
        at += wait;
        counter.HandedOver(at, kBuffer);
    }
    return counter.Underruns();
}

std::vector<microseconds> Steady(microseconds wait, int count) { return std::vector<microseconds>(count, wait); }

TEST(UnderrunCounter, CountsOnlyBuffersLaterThanTheDeviceHolds) {
    struct Case {
        const char* what;
        std::vector<microseconds> waits;
        std::int64_t underruns;
    };
    // A wait of two buffers, 23220 us, is still in time, and 23221 us is not. The late device lags
    // 390 us a buffer, 1.95 s over 5000 of them, yet must count none: small delays may not add up
    // into a gap.
    std::vector<Case> cases = {
        {"in step with the device", Steady(kBuffer, 5000), 0},
        // SDL's dummy and disk drivers sleep whole milliseconds: their clocks run fast or slow.
        {"a device that asks early", Steady(microseconds{11000}, 5000), 0},
        {"a device that asks late", Steady(microseconds{12000}, 5000), 0},
        {"late by all the device holds, no more", {kBuffer, 2 * kBuffer, kBuffer}, 0},
        {"late by a little more", {kBuffer, 2 * kBuffer + microseconds{1}, kBuffer}, 1},
        {"a long stall is one gap", {kBuffer, 40 * kBuffer, kBuffer}, 1},
        {"two stalls", {3 * kBuffer, kBuffer, kBuffer, 5 * kBuffer}, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(UnderrunsAfter(c.waits), c.underruns) << c.what;
}

TEST(UnderrunCounter, AddsUpTheSoundHandedOver) {
    UnderrunCounter counter;
    EXPECT_EQ(counter.Buffers(), 0);
    EXPECT_EQ(counter.Seconds(), 0);
    Clock::time_point at{};
    // The time moves on after each call, so the buffers arrive exactly in step: 100 * 11610 us =
    // 1.161 s of sound.
    for (int i = 0; i < 100; ++i, at += kBuffer) counter.HandedOver(at, kBuffer);
    EXPECT_EQ(counter.Buffers(), 100);
    EXPECT_NEAR(counter.Seconds(), 1.161, 1e-9);
    EXPECT_EQ(counter.Underruns(), 0);
}

} // namespace
} // namespace engine
