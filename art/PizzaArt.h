#pragma once
#include "art/Canvas.h"

namespace art {

// Boss: a pizza: crust, sauce, cheese, pepperoni and basil, cut in eight. Drawn as a disc of the given radius around centre, at any size.
class PizzaArt {
public:
    static void Draw(Canvas& canvas, engine::Vec2 centre, float radius);
};

} // namespace art
