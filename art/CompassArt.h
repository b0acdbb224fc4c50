#pragma once
#include "art/Canvas.h"

namespace art {

// Boss: a brass compass, its rose of eight points and a red needle. Drawn as a disc of the given radius around centre, at any size.
class CompassArt {
public:
    static void Draw(Canvas& canvas, engine::Vec2 centre, float radius);
};

} // namespace art
