#pragma once
#include "art/Canvas.h"

namespace art {

// Boss: a beach ball seen from its pole: six coloured panels meeting at a white cap. Drawn as a disc of the given radius around centre, at any size.
class BeachBallArt {
public:
    static void Draw(Canvas& canvas, engine::Vec2 centre, float radius);
};

} // namespace art
