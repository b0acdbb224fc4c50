/*
 * Suspending a sequence only records its wait condition in the coroutine's promise. Nothing is
 * queued or resumed here, so whoever holds the handle must compare the promise with the clock.
 */
#include "engine/core/Sequence.h"

#include "engine/core/Runtime.h"

namespace engine {

void WaitSeconds::await_suspend(Sequence::Handle handle) const noexcept {
    FrameClock& clock = Runtime::Current().Clock();
    auto& promise = handle.promise();
    promise.waitKind = Sequence::WaitKind::Seconds;
    // Wait(0.5) at scaled time 10.0 is due at 10.5.
    promise.resumeAt = clock.Time() + seconds;
    // The frame is noted as well because a wait of 0 s is due at once, yet must not resume in this
    // frame.
    promise.waitFrame = clock.FrameCount();
}

void WaitFrame::await_suspend(Sequence::Handle handle) const noexcept {
    auto& promise = handle.promise();
    promise.waitKind = Sequence::WaitKind::Frame;
    promise.waitFrame = Runtime::Current().Clock().FrameCount();
}

void WaitPhysicsStep::await_suspend(Sequence::Handle handle) const noexcept {
    auto& promise = handle.promise();
    promise.waitKind = Sequence::WaitKind::PhysicsStep;
    promise.waitStep = Runtime::Current().Clock().PhysicsStepCount();
}

} // namespace engine
