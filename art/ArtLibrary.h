#pragma once
#include "engine/render/Picture.h"

namespace art {

// Registers every picture of the game in engine::PictureLibrary under its name from
// PictureNames.h, at the size, pivot and pixels per unit documented there, and makes at
// once, on the cores, those every run shows. Pictures a run may never show (the bosses,
// their guard, the knife skins) are made when first asked for: any picture the kit gains is
// one or the other by its kind. Building again replaces the pictures with identical ones.
class ArtLibrary {
public:
    static void BuildAll();
    // A square picture of `size` pixels for the window icon: a knife stuck in the target
    // on a rounded night-blue tile. size must be positive (std::invalid_argument otherwise).
    static engine::Picture AppIcon(int size);
};

} // namespace art
