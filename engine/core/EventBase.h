#pragma once

namespace engine {

// What every Event is to the engine context: each one is known to the context from its
// making to its end, so one EngineContext::Reset() takes every event back to its first
// state. Events are not copied.
class EventBase {
public:
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    // Back to the one handler that does nothing.
    virtual void Reset() = 0;

protected:
    EventBase();
    ~EventBase();
};

} // namespace engine
