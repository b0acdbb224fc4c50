/*
 * Holds the one context of the process, built on the first Get(). Reset() restores its defaults in
 * place, so references to the context stay valid while those to its services do not.
 */
#include "engine/platform/PlatformContext.h"

#include "engine/platform/AdsSdk.h"
#include "engine/platform/TextSharer.h"
#include "engine/platform/UrlOpener.h"

namespace engine {

// Defined here, where the service types are complete, because unique_ptr needs that to delete
// them.
PlatformContext::PlatformContext() = default;
PlatformContext::~PlatformContext() = default;

PlatformContext& PlatformContext::Get() {
    static PlatformContext context;
    return context;
}

void PlatformContext::Reset() {
    PlatformContext& context = Get();
    context.urlOpener.reset();
    context.textSharer.reset();
    context.ads.reset();
    context.logLines.clear();
    context.warnedOnce.clear();
    context.logEcho = true;
    context.logEchoesDebug = false;
    context.programName.clear();
    context.systemName.clear();
    context.systemReducesMotion = false;
}

} // namespace engine
