#pragma once
#include "art/Shape.h"

namespace art {

// A slice of a disc between two angles, cut with straight ends: a pie slice when the
// inner radius is 0, an arc band otherwise. Angles are degrees as seen on screen:
// 0 points right, 90 up, growing counter-clockwise; the slice spans start .. start + sweep
// (sweep 0..360).
class Sector : public Shape {
public:
    Sector(engine::Vec2 centre, float innerRadius, float outerRadius, float startDegrees, float sweepDegrees);
    float Distance(engine::Vec2 p) const override;
    PixelBox Bounds() const override;

private:
    engine::Vec2 centre_;
    float inner_, outer_;
    engine::Vec2 bisector_;  // unit direction of the slice's middle, in canvas axes
    engine::Vec2 half_;      // (sin, cos) of half the sweep
};

} // namespace art
