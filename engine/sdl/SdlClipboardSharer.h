#pragma once
#include <string>

#include "engine/platform/TextSharer.h"

namespace engine {

// Shares a text by putting it on the system's clipboard (SDL_SetClipboardText), and says so
// in the log; a failure is a warning.
class SdlClipboardSharer : public TextSharer {
public:
    void Share(const std::string& text) override;
};

} // namespace engine
