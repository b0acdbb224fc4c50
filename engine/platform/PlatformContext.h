#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/LogLine.h"

namespace engine {

class AdsSdk;
class TextSharer;
class UrlOpener;

// What the platform keeps for the whole process: the log and how it echoes, the program's
// name, the address opener, the text sharer, the advertising service and the system's name. Log and
// Platform are its front doors and say what each part means; an empty service is made on
// first use. EngineContext::Reset() puts it back with Reset().
struct PlatformContext {
    PlatformContext();
    PlatformContext(const PlatformContext&) = delete;
    PlatformContext& operator=(const PlatformContext&) = delete;
    ~PlatformContext();

    static PlatformContext& Get();
    // No opener or advertising service, the build's system name, an empty log that echoes
    // (debug lines not) and has warned of nothing once, no program name.
    static void Reset();

    std::vector<LogLine> logLines;
    bool logEcho = true;
    bool logEchoesDebug = false;
    std::string programName;
    std::set<std::string, std::less<>> warnedOnce;  // Log::WarningOnce's texts
    std::unique_ptr<UrlOpener> urlOpener;
    std::unique_ptr<TextSharer> textSharer;
    std::unique_ptr<AdsSdk> ads;
    std::string systemName;  // empty: the build's
    bool systemReducesMotion = false;
};

} // namespace engine
