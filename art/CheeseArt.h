#pragma once
#include "art/Canvas.h"

namespace art {

// Boss: a cheese wheel seen from above, holes and rind. Drawn as a disc of the given radius around centre, at any size.
class CheeseArt {
public:
    static void Draw(Canvas& canvas, engine::Vec2 centre, float radius);
};

} // namespace art
