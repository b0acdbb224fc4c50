/*
 * Logs a shared text as ShownText quotes it, but keeps the unaltered text for Shared().
 */
#include "engine/platform/LoggingTextSharer.h"

#include "engine/platform/Log.h"
#include "engine/platform/ShownText.h"

namespace engine {

void LoggingTextSharer::Share(const std::string& text) {
    Log::Info("Shared: " + ShownText::Of(text));
    shared_.push_back(text);
}

} // namespace engine
