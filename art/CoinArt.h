#pragma once
#include "art/Canvas.h"

namespace art {

// A gold coin with a star. Drawn as a disc of the given radius around centre, at any size.
class CoinArt {
public:
    static void Draw(Canvas& canvas, engine::Vec2 centre, float radius);
};

} // namespace art
