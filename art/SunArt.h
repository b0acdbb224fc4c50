#pragma once
#include "art/Canvas.h"

namespace art {

// Boss: a blazing sun: rays around a golden face with rosy cheeks. Drawn as a disc of the given radius around centre, at any size.
class SunArt {
public:
    static void Draw(Canvas& canvas, engine::Vec2 centre, float radius);
};

} // namespace art
