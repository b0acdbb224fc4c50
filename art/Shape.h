#pragma once
#include "art/PixelBox.h"
#include "engine/core/Vec2.h"

namespace art {

// A filled region of the canvas, described by its signed distance: negative inside,
// positive outside, in pixels. Canvas coordinates run x right and y down; a pixel's
// centre is at (column + 0.5, row + 0.5).
//
// Distance may answer a bound instead of the exact distance, as long as it has the right
// sign and its magnitude never exceeds the true distance to the outline: the coverage walk
// relies on that to skip tiles that lie wholly inside or outside.
class Shape {
public:
    virtual ~Shape() = default;
    virtual float Distance(engine::Vec2 p) const = 0;
    // A box holding every point with Distance < 0.
    virtual PixelBox Bounds() const = 0;
    // The distance at p and, through `normal`, the outward direction of the nearest
    // outline there, of unit length (zero where the distance is flat): by default from the
    // distance's forward differences, which shapes that know it answer cheaper.
    virtual float DistanceAndNormal(engine::Vec2 p, engine::Vec2& normal) const {
        constexpr float h = 0.5f;
        float d = Distance(p);
        normal = engine::Vec2{Distance({p.x + h, p.y}) - d, Distance({p.x, p.y + h}) - d}.Normalized();
        return d;
    }
};

} // namespace art
