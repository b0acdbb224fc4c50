/*
 * Keeps the context's list of events exact: the constructor adds the event, the destructor removes
 * its pointer before Reset could follow it.
 */
#include "engine/core/EventBase.h"

#include <algorithm>

#include "engine/core/EngineContext.h"

namespace engine {

EventBase::EventBase() { EngineContext::Get().events.push_back(this); }

EventBase::~EventBase() {
    auto& events = EngineContext::Get().events;
    events.erase(std::remove(events.begin(), events.end(), this), events.end());
}

} // namespace engine
