#pragma once

namespace engine {

class ObjectHost;

// What the engine keeps for the whole process: the current runtime here, and the parts
// each module keeps (ProcessPart: every event, the preference store, the audio backend and
// its pause, the picture and clip libraries, the game's ProcessValues) and the platform's
// (PlatformContext: the log, the address opener, the advertising service). Tests start
// from a fresh process with one Reset().
struct EngineContext {
    static EngineContext& Get();
    // Everything but the current runtime back to a fresh process: the platform's services
    // and log as PlatformContext::Reset says, then every ProcessPart.
    static void Reset();

    ObjectHost* runtime = nullptr;  // the current engine::Runtime
};

} // namespace engine
