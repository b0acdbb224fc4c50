/*
 * Measures the pacer against the steady clock: one test adds up the times Next returns over five
 * frames, the other stalls on purpose and looks at the two frames after it.
 */
#include "engine/sdl/FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Sleeping never ends early, so these lower bounds hold on any machine.
TEST(FramePacer, WaitsForEachFrameAndAnswersTheTimeBetweenThem) {
    FramePacer pacer;
    EXPECT_FLOAT_EQ(pacer.Next(100), 0.01f) << "the first frame counts one period";
    const Clock::time_point start = Clock::now();
    float sum = 0;
    for (int i = 0; i < 5; ++i) {
        const float delta = pacer.Next(100);
        EXPECT_GE(delta, 0.0f);
        sum += delta;
    }
    // Five periods of 10 ms make 50 ms, but the first may have begun just before start was taken,
    // hence 45.
    EXPECT_GE(SecondsSince(start), 0.045);
    EXPECT_NEAR(sum, SecondsSince(start), 0.01);
}

TEST(FramePacer, AfterAStallItStartsAgainFromNowInsteadOfRushing) {
    FramePacer pacer;
    pacer.Next(100);
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    // The 80 ms stall is returned whole, not cut to the 10 ms period.
    EXPECT_GE(pacer.Next(100), 0.08f);
    EXPECT_GE(pacer.Next(100), 0.0095f) << "the next frame still waits its period";
}

} // namespace
} // namespace engine
