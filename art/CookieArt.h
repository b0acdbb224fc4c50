#pragma once
#include "art/Canvas.h"

namespace art {

// Boss: a round biscuit studded with chocolate chips. Drawn as a disc of the given radius around centre, at any size.
class CookieArt {
public:
    static void Draw(Canvas& canvas, engine::Vec2 centre, float radius);
};

} // namespace art
