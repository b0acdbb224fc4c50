/*
 * Checks the frame clock and the wall clock on a manual clock that moves only with the frames and
 * by the test's own settings. A frame's delta is first made usable and limited, then multiplied by
 * the time scale for game time, while unscaled time leaves the scale out. Local time is the
 * clock's UTC instant plus an offset that can be fixed or depend on the instant.
 */
#include "tests/engine/core/CoreTestRun.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"

namespace engine::test {
namespace {

using Clock = CoreTestRun;

TEST_F(Clock, HeadlessFramesAreExactlyOneSixtiethOfASecond) {
    Frames(3600);
    EXPECT_EQ(Time::FrameCount(), 3600u);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 60);
    EXPECT_NEAR(Time::SinceStart(), 60.0f, 1e-3f);
    EXPECT_NEAR(Time::Unscaled(), 60.0f, 1e-3f);
    // The tick count begins at 5000 ms, and 3600 frames of 1/60 s add 60000 ms.
    EXPECT_EQ(Time::TickCount(), 5000 + 60000);
    // Frames add up without drift, to the precision of the float frame time.
    EXPECT_NEAR(static_cast<double>(clock->UnixMicros() - 1767225600LL * 1000000), 60e6, 5);
}

TEST_F(Clock, AStallIsClampedAndTheScaleAppliesToGameTimeOnly) {
    runtime.Frame(2.5f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), FrameClock::kMaxDelta);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), FrameClock::kMaxDelta);

    Time::SetTimeScale(0.5f);
    Frames(6);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 120);
    // The stalled frame counted as 0.1 s, and six frames at half scale add 0.05 s. Unscaled, the
    // same six add 0.1 s, which gives 0.2 s below.
    EXPECT_NEAR(Time::SinceStart(), 0.15f, 1e-5f);
    EXPECT_NEAR(Time::Unscaled(), 0.2f, 1e-5f);

    Time::SetTimeScale(-1);
    EXPECT_EQ(Time::TimeScale(), 0);
    Frames(1);
    EXPECT_EQ(Time::DeltaTime(), 0);
}

TEST_F(Clock, AnUnusableFrameDeltaCountsAsNoTime) {
    for (float delta : {-1.0f, std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()}) {
        runtime.Frame(delta);
        EXPECT_EQ(Time::DeltaTime(), 0) << delta;
    }
    // Positive infinity is treated as a very long stall and limited, unlike NaN and the negative
    // values, which count as zero.
    runtime.Frame(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(Time::DeltaTime(), FrameClock::kMaxDelta);
    EXPECT_TRUE(std::isfinite(Time::SinceStart()));
    // Frames with an unusable delta are still counted: three in the loop and this one.
    EXPECT_EQ(Time::FrameCount(), 4u);
}

TEST_F(Clock, TheTickCountWrapsLikeASigned32BitCounter) {
    clock->SetTickMillis(0x7fffffffLL);
    EXPECT_EQ(Time::TickCount(), 0x7fffffff);
    Frames(6);
    // Six frames add 100 ms. The first millisecond past the maximum lands on the minimum, and the
    // other 99 count up from there.
    EXPECT_EQ(Time::TickCount(), -0x7fffffff - 1 + 99);
}

TEST_F(Clock, TheLocalDateTimeFollowsTheZoneSetByTheTest) {
    clock->SetUnixMicros(1767225600LL * 1000000 - 1);  // 2025-12-31 23:59:59.999999 UTC
    clock->SetOffset(3600);
    DateTime now = Time::LocalNow();
    EXPECT_EQ(now.year, 2026);
    EXPECT_EQ(now.month, 1);
    EXPECT_EQ(now.day, 1);
    EXPECT_EQ(now.hour, 0);
    EXPECT_EQ(now.second, 59);
    EXPECT_EQ(now.microsecond, 999999);
    EXPECT_EQ(now.offsetSeconds, 3600);

    // A summer-time change one second after the instant above.
    clock->SetOffsetRule([](std::int64_t unixSeconds) { return unixSeconds < 1767225600LL ? -18000 : -14400; });
    EXPECT_EQ(Time::LocalNow().hour, 18);
    EXPECT_EQ(Time::UtcOffsetAt(1767225600LL), -14400);
    // Adds 16667 microseconds, which crosses the change. The offset goes from -5 to -4 hours, so
    // the local hour moves from 18 to 20.
    Frames(1);
    DateTime later = Time::LocalNow();
    EXPECT_EQ(later.offsetSeconds, -14400);
    EXPECT_EQ(later.hour, 20);
    EXPECT_EQ(later.unixMicros, 1767225600LL * 1000000 - 1 + 16667);
}

} // namespace
} // namespace engine::test
