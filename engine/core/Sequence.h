#pragma once
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/Coroutine.h"
#include "engine/core/SequenceId.h"

namespace engine {

class SceneObject;

// A timed sequence: a coroutine that co_awaits Wait(seconds), NextFrame() or
// NextPhysicsStep(). Returned by a sequence function, it does nothing until started on a
// scene object (Behaviour::StartSequence); then its first step runs inside the start call.
// It belongs to that object: destroying or deactivating the object ends it (its locals are
// destroyed).
class Sequence {
public:
    enum class WaitKind { None, Seconds, Frame, PhysicsStep };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double resumeAt = 0;           // scaled time at which a Seconds wait is over
        std::uint64_t waitFrame = 0;   // frame in which the wait began
        std::uint64_t waitStep = 0;    // physics step count when the wait began

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = co::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) { Reset(); handle_ = std::exchange(other.handle_, {}); }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    // Hands the coroutine over to the runtime.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Sequence(Handle handle) : handle_(handle) {}
    void Reset() { if (handle_) handle_.destroy(); handle_ = {}; }
    Handle handle_;
};

// Awaitables. Wait and NextFrame resume in a later frame than the one they began in, never
// in the same one; Wait runs on scaled time, so a time scale of 0 holds it. NextPhysicsStep
// resumes after the next physics step, in the same frame when the frame holds another.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitPhysicsStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

inline WaitSeconds Wait(float seconds) { return {seconds}; }
inline WaitFrame NextFrame() { return {}; }
inline WaitPhysicsStep NextPhysicsStep() { return {}; }

} // namespace engine
