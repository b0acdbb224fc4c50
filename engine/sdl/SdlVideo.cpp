#include "engine/sdl/SdlVideo.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// SDL falls back to drivers that show nothing when it finds no display. They are for
// tests and servers, so they are used only when SDL_VIDEODRIVER names them.
bool ShowsNothingUnasked(const char* driver) {
    if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return false;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return !asked || !std::strstr(asked, driver);
}

// The game takes no typed text, only keys, so Xlib's input method need not read the
// locale's compose table, which it parses at every start (about 13 ms). A compose file
// the user names is left as it is.
void SkipComposeTable() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    setenv("XCOMPOSEFILE", "/dev/null", 0);
#endif
}

} // namespace

std::unique_ptr<SdlVideo> SdlVideo::Start(std::string& error) {
    SkipComposeTable();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the display: ") + SDL_GetError();
        return nullptr;
    }
    if (const char* driver = SDL_GetCurrentVideoDriver(); ShowsNothingUnasked(driver)) {
        error = std::string("no display to open a window on (SDL found only its '") + driver +
                "' video driver, which shows nothing; set SDL_VIDEODRIVER=" + driver + " to run on it anyway)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    return std::unique_ptr<SdlVideo>(new SdlVideo());
}

SdlVideo::~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }

} // namespace engine
