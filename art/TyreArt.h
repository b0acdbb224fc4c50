#pragma once
#include "art/Canvas.h"

namespace art {

// Boss: a tyre with a chunky tread around a five-hole steel hub. Drawn as a disc of the given radius around centre, at any size.
class TyreArt {
public:
    static void Draw(Canvas& canvas, engine::Vec2 centre, float radius);
};

} // namespace art
