#pragma once
#include <memory>
#include <string>

#include "engine/render/Picture.h"

namespace engine {

// How the game's window opens. The size is in screen points (high-DPI screens draw more
// pixels into it); the reference canvas is scaled into whatever size the window has.
struct SdlWindowSettings {
    std::string title;  // the program's name, given by the program
    int width = 450;
    int height = 800;
    bool fullscreen = false;
    // The screen grows to the window's aspect whenever its size changes (ScreenSize), as a
    // page grows it, so a tall or fullscreen window shows more backdrop, not bars. A page
    // sets the screen from the page itself and leaves this off.
    bool growsScreen = false;
    std::shared_ptr<const Picture> icon;  // none: the system's default icon
};

} // namespace engine
