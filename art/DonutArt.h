#pragma once
#include "art/Canvas.h"

namespace art {

// Boss: a glazed ring doughnut seen from above, pink icing and sprinkles, its hole the target's middle. Drawn as a disc of the given radius around centre, at any size.
class DonutArt {
public:
    static void Draw(Canvas& canvas, engine::Vec2 centre, float radius);
};

} // namespace art
