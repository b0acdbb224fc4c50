#pragma once
#include "art/Canvas.h"

namespace art {

// Boss: a dartboard: black and cream wedges, red and green doubles and trebles, a bull. Drawn as a disc of the given radius around centre, at any size.
class DartboardArt {
public:
    static void Draw(Canvas& canvas, engine::Vec2 centre, float radius);
};

} // namespace art
