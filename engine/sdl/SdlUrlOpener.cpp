/*
 * Passes an address to SDL unchanged and turns its status code into a bool.
 */
#include "engine/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include "engine/platform/Log.h"
#include "engine/platform/ShownText.h"

#if !SDL_VERSION_ATLEAST(2, 0, 14)
#error "SDL 2.0.14 or later is needed for SDL_OpenURL"
#endif

namespace engine {

bool SdlUrlOpener::Open(const std::string& url) {
    // Zero means the request was launched, not that a page loaded.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Could not open '" + ShownText::Of(url) + "': " + SDL_GetError());
    return false;
}

} // namespace engine
