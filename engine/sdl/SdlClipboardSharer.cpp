/*
 * Copies text to the clipboard through SDL; the caller gets no result, only the log does.
 */
#include "engine/sdl/SdlClipboardSharer.h"

#include <SDL.h>

#include "engine/platform/Log.h"

namespace engine {

void SdlClipboardSharer::Share(const std::string& text) {
    // SDL returns 0 on success; the copy ends at the text's first null character.
    if (SDL_SetClipboardText(text.c_str()) == 0) Log::Info("Copied the result to the clipboard");
    else Log::Warning(std::string("Could not copy the result to the clipboard: ") + SDL_GetError());
}

} // namespace engine
