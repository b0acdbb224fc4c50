#pragma once
#include <string>

#include "engine/platform/UrlOpener.h"

namespace engine {

// Opens addresses with the system's browser through SDL_OpenURL, which starts the browser
// directly with the address as its one argument (no shell). A failure is a warning in the log.
class SdlUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& url) override;
};

} // namespace engine
