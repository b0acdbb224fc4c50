#pragma once

namespace engine {

// Something kept for the whole process that EngineContext::Reset() takes back to its first
// state: every event, each engine module's services and libraries, and the game's values
// that outlive scene loads (ProcessValue). Each part is known from its making to its end.
// Parts are not copied.
class ProcessPart {
public:
    ProcessPart(const ProcessPart&) = delete;
    ProcessPart& operator=(const ProcessPart&) = delete;

    // Back to the part's first state.
    virtual void Reset() = 0;
    // Every part that exists back to its first state, in the order the parts were made.
    static void ResetAll();

protected:
    ProcessPart();
    ~ProcessPart();
};

} // namespace engine
