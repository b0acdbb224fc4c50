#pragma once
#include "art/Canvas.h"

namespace art {

// Boss: a sunflower head, yellow petals around a seeded brown heart. Drawn as a disc of the given radius around centre, at any size.
class SunflowerArt {
public:
    static void Draw(Canvas& canvas, engine::Vec2 centre, float radius);
};

} // namespace art
