#pragma once
#include "art/Canvas.h"
#include "art/Shape.h"

namespace art {

// Simple lighting for flat shapes: a bevel along the inside of a shape's outline, lit
// where the outline faces the light and shadowed where it faces away, fading to nothing
// at `width` pixels inside.
class Shading {
public:
    // towardLight: the direction from the shape to the light in canvas axes (y down),
    // e.g. (-1, -1) for a light at the top left. Colours carry their own strength in alpha.
    static void Bevel(Canvas& canvas, const Shape& shape, engine::Vec2 towardLight, float width,
                      engine::Color highlight, engine::Color shadow);
};

} // namespace art
