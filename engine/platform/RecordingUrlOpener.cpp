/*
 * Records each address and logs it, answering true as if it were opened.
 */
#include "engine/platform/RecordingUrlOpener.h"

#include "engine/platform/Log.h"

namespace engine {

bool RecordingUrlOpener::Open(const std::string& url) {
    opened_.push_back(url);
    Log::Info("Open URL (recorded): " + url);
    return true;
}

} // namespace engine
