#pragma once
#include "art/Canvas.h"

namespace art {

// Boss: a round shield, quartered, with a studded steel rim and a central boss. Drawn as a disc of the given radius around centre, at any size.
class ShieldArt {
public:
    static void Draw(Canvas& canvas, engine::Vec2 centre, float radius);
};

} // namespace art
