/*
 * Finds the current host through the process-wide context's runtime pointer.
 */
#include "engine/core/ObjectHost.h"

#include "engine/core/Check.h"
#include "engine/core/EngineContext.h"

namespace engine {

ObjectHost& ObjectHost::Current() {
    ObjectHost* current = EngineContext::Get().runtime;
    // Compiled out under NDEBUG, so callers must make sure a runtime exists first.
    ENGINE_CHECK(current, "no engine::Runtime exists: make one (a test: a headless harness or fixture) before "
                          "calling the engine's static helpers (Time, Input, Random, Scenes, SceneObject::Create ...)");
    return *current;
}

} // namespace engine
