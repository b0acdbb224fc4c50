#pragma once
#include <vector>

#include "art/Shape.h"

namespace art {

// A filled polygon, convex or concave, in either winding. Self-crossing outlines fill by
// the even-odd rule. Needs at least three points (std::invalid_argument otherwise).
class Polygon : public Shape {
public:
    explicit Polygon(std::vector<engine::Vec2> points);
    // A regular polygon or a star: `corners` points alternating between the two radii,
    // the first at `startDegrees` (screen angles: 0 right, 90 up).
    static Polygon Star(engine::Vec2 centre, float outerRadius, float innerRadius, int corners, float startDegrees);

    // An ellipse as a polygon of `segments` points, turned by `degrees` (screen angles).
    static Polygon Ellipse(engine::Vec2 centre, float radiusX, float radiusY, float degrees, int segments = 32);

    float Distance(engine::Vec2 p) const override;
    // From the nearest edge point: one pass over the edges instead of three.
    float DistanceAndNormal(engine::Vec2 p, engine::Vec2& normal) const override;
    PixelBox Bounds() const override { return bounds_; }

private:
    // Edge i runs from point i to the point before it; kept apart per component, with the
    // inverse of its squared length, so the distance loop needs no division.
    struct Edges {
        std::vector<float> x, y, dx, dy, inverse, previousY;
    };

    Edges edges_;
    PixelBox bounds_;
};

} // namespace art
