#pragma once
#include "art/Canvas.h"

namespace art {

// The wooden target: end grain with growth rings inside a ring of bark. Drawn as a disc of the given radius around centre, at any size.
class TargetArt {
public:
    static void Draw(Canvas& canvas, engine::Vec2 centre, float radius);
};

} // namespace art
