#pragma once
#include "art/Canvas.h"

namespace art {

// Boss: a clock face in a gold bezel. Drawn as a disc of the given radius around centre, at any size.
class ClockArt {
public:
    static void Draw(Canvas& canvas, engine::Vec2 centre, float radius);
};

} // namespace art
