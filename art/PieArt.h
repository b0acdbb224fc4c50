#pragma once
#include "art/Canvas.h"

namespace art {

// Boss: a cherry pie: a fluted crust, a lattice of pastry over the red filling. Drawn as a disc of the given radius around centre, at any size.
class PieArt {
public:
    static void Draw(Canvas& canvas, engine::Vec2 centre, float radius);
};

} // namespace art
