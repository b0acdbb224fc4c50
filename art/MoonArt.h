#pragma once
#include "art/Canvas.h"

namespace art {

// Boss: a full moon: a pale grey face with dark seas and craters. Drawn as a disc of the given radius around centre, at any size.
class MoonArt {
public:
    static void Draw(Canvas& canvas, engine::Vec2 centre, float radius);
};

} // namespace art
