#include "art/Sector.h"

#include <algorithm>
#include <cmath>

#include "art/ScreenAngle.h"
#include "engine/core/Angle.h"

namespace art {

Sector::Sector(engine::Vec2 centre, float innerRadius, float outerRadius, float startDegrees, float sweepDegrees)
    : centre_(centre), inner_(innerRadius), outer_(outerRadius) {
    bisector_ = ScreenAngle::Direction(startDegrees + sweepDegrees * 0.5f);
    float half = std::clamp(sweepDegrees, 0.0f, 360.0f) * 0.5f * engine::kRadiansPerDegree;
    half_ = {std::sin(half), std::cos(half)};
}

float Sector::Distance(engine::Vec2 p) const {
    engine::Vec2 d = p - centre_;
    float length = d.Length();
    float band = std::max(inner_ - length, length - outer_);
    // The point in the slice's frame: y along the bisector, x across it, folded to x >= 0.
    engine::Vec2 q{std::fabs(d.x * bisector_.y - d.y * bisector_.x), d.Dot(bisector_)};
    // Distance to the wedge's edge ray, signed by the side of the edge the point is on.
    float along = std::max(q.Dot(half_), 0.0f);
    float toEdge = (q - half_ * along).Length();
    float side = half_.y * q.x - half_.x * q.y;
    float wedge = side > 0 ? toEdge : -toEdge;
    return std::max(band, wedge);
}

PixelBox Sector::Bounds() const {
    return {centre_.x - outer_, centre_.y - outer_, centre_.x + outer_, centre_.y + outer_};
}

} // namespace art
