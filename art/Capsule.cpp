/*
 * Measures the distance to the nearest point of the segment, less the radius, which rounds the
 * ends.
 */
#include "art/Capsule.h"

#include <algorithm>

namespace art {

float Capsule::Distance(engine::Vec2 p) const {
    engine::Vec2 pa = p - a_, ba = b_ - a_;
    float lengthSquared = ba.Dot(ba);
    // The nearest point as a fraction of the way from a (0) to b (1). When both ends coincide it
    // stays 0, which avoids dividing by zero and leaves a disc.
    float h = lengthSquared > 0 ? std::clamp(pa.Dot(ba) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return (pa - ba * h).Length() - radius_;
}

PixelBox Capsule::Bounds() const {
    return PixelBox{std::min(a_.x, b_.x), std::min(a_.y, b_.y), std::max(a_.x, b_.x), std::max(a_.y, b_.y)}.Grown(
        radius_);
}

} // namespace art
