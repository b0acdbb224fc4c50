#pragma once
#include "art/Canvas.h"

namespace art {

// Boss: a wooden wagon wheel: an iron tyre, a felloe, twelve spokes and a hub. Drawn as a disc of the given radius around centre, at any size.
class WagonWheelArt {
public:
    static void Draw(Canvas& canvas, engine::Vec2 centre, float radius);
};

} // namespace art
