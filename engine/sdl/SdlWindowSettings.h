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
    std::shared_ptr<const Picture> icon;  // none: the system's default icon
};

} // namespace engine
