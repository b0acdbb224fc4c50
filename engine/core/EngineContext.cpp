/*
 * Keeps the context in a function-local static, so even code run during static initialization
 * finds it built.
 */
#include "engine/core/EngineContext.h"

#include "engine/core/ProcessPart.h"
#include "engine/platform/PlatformContext.h"

namespace engine {

EngineContext& EngineContext::Get() {
    static EngineContext context;
    return context;
}

void EngineContext::Reset() {
    PlatformContext::Reset();
    ProcessPart::ResetAll();
}

} // namespace engine
