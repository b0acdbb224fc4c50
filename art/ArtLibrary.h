#pragma once
#include "engine/render/Picture.h"

namespace art {

// Draws every picture of the game and registers it in engine::PictureLibrary under its
// name from PictureNames.h, at the size, pivot and pixels per unit documented there.
// Building again replaces the pictures with identical ones.
class ArtLibrary {
public:
    static void BuildAll();
    // A square picture of `size` pixels for the window icon: a knife stuck in the target
    // on a rounded night-blue tile. size must be positive (std::invalid_argument otherwise).
    static engine::Picture AppIcon(int size);
};

} // namespace art
