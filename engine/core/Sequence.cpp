/*
 * Notes in a suspending coroutine's promise what it waits for and the clock reading at which the
 * wait began, taken from the current host; nothing here resumes it.
 */
#include "engine/core/Sequence.h"

#include "engine/core/FrameClock.h"
#include "engine/core/ObjectHost.h"

namespace engine {

void WaitSeconds::await_suspend(Sequence::Handle handle) const noexcept {
    FrameClock& clock = ObjectHost::Current().Clock();
    auto& promise = handle.promise();
    promise.waitKind = Sequence::WaitKind::Seconds;
    promise.resumeAt = clock.Time() + seconds;
    // Kept besides the time, because Wait(0) is due at once by resumeAt alone, yet must not resume
    // in this frame.
    promise.waitFrame = clock.FrameCount();
}

void WaitFrame::await_suspend(Sequence::Handle handle) const noexcept {
    auto& promise = handle.promise();
    promise.waitKind = Sequence::WaitKind::Frame;
    promise.waitFrame = ObjectHost::Current().Clock().FrameCount();
}

void WaitPhysicsStep::await_suspend(Sequence::Handle handle) const noexcept {
    auto& promise = handle.promise();
    promise.waitKind = Sequence::WaitKind::PhysicsStep;
    promise.waitStep = ObjectHost::Current().Clock().PhysicsStepCount();
}

} // namespace engine
