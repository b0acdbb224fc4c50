#pragma once
#include "art/Canvas.h"

namespace art {

// Boss: a circular saw blade: hooked steel teeth, a brushed face with cooling slots, a bolt. Drawn as a disc of the given radius around centre, at any size.
class SawbladeArt {
public:
    static void Draw(Canvas& canvas, engine::Vec2 centre, float radius);
};

} // namespace art
