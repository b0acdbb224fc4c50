#include "engine/core/FrameClock.h"

#include <algorithm>

namespace engine {

void FrameClock::Advance(float unscaledDelta) {
    // A negative delta, or one that is not a number, counts as no time rather than
    // spoiling every clock.
    unscaledDelta_ = unscaledDelta > 0 ? std::min(unscaledDelta, kMaxDelta) : 0.0f;
    deltaTime_ = unscaledDelta_ * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDelta_;
    physicsDebt_ += deltaTime_;
    ++frameCount_;
}

int FrameClock::TakePhysicsSteps() {
    // A small tolerance keeps exact 1/60 s frames at exactly one step each.
    constexpr double kTolerance = 1e-6;
    int steps = 0;
    while (physicsDebt_ + kTolerance >= kPhysicsStep) {
        physicsDebt_ -= kPhysicsStep;
        ++steps;
    }
    return steps;
}

} // namespace engine
