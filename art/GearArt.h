#pragma once
#include "art/Canvas.h"

namespace art {

// Boss: a steel gear wheel: square teeth around a plate with six holes and a hub. Drawn as a disc of the given radius around centre, at any size.
class GearArt {
public:
    static void Draw(Canvas& canvas, engine::Vec2 centre, float radius);
};

} // namespace art
