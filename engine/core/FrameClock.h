#pragma once
#include <cstdint>

namespace engine {

// The frame loop's clock. Scaled time is what game waits and motion use; a time scale of
// 0 stops it. A frame's delta is clamped to kMaxDelta, so a stall (a debugger, a dragged
// window) does not throw everything forward at once; a delta or a time scale that is
// negative or not a number counts as 0.
class FrameClock {
public:
    static constexpr float kMaxDelta = 0.1f;
    static constexpr float kPhysicsStep = 1.0f / 60.0f;

    void Advance(float unscaledDelta);

    float DeltaTime() const { return deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDelta_; }
    double Time() const { return time_; }
    double UnscaledTime() const { return unscaledTime_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }
    std::uint64_t FrameCount() const { return frameCount_; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }

    // Physics steps due this frame at the fixed rate, from scaled time.
    int TakePhysicsSteps();
    std::uint64_t PhysicsStepCount() const { return physicsSteps_; }
    void CountPhysicsStep() { ++physicsSteps_; }

private:
    float deltaTime_ = 0;
    float unscaledDelta_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    float timeScale_ = 1;
    std::uint64_t frameCount_ = 0;
    int targetFrameRate_ = 60;
    double physicsDebt_ = 0;
    std::uint64_t physicsSteps_ = 0;
};

} // namespace engine
