#pragma once
#include "art/Canvas.h"

namespace art {

// Boss: a watermelon slice seen face on: a green rind, a pale band, red flesh and black seeds. Drawn as a disc of the given radius around centre, at any size.
class WatermelonArt {
public:
    static void Draw(Canvas& canvas, engine::Vec2 centre, float radius);
};

} // namespace art
