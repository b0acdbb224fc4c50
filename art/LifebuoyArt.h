#pragma once
#include "art/Canvas.h"

namespace art {

// Boss: a ring buoy in red and white quarters around a sea-blue middle, rope at its edge. Drawn as a disc of the given radius around centre, at any size.
class LifebuoyArt {
public:
    static void Draw(Canvas& canvas, engine::Vec2 centre, float radius);
};

} // namespace art
