#pragma once
#include <algorithm>

#include "art/Shape.h"

namespace art {

// What two shapes have in common, e.g. a stripe kept within a disc. Both are held by
// reference and must outlive the intersection.
class Intersection : public Shape {
public:
    Intersection(const Shape& a, const Shape& b) : a_(a), b_(b) {}
    float Distance(engine::Vec2 p) const override { return std::max(a_.Distance(p), b_.Distance(p)); }
    PixelBox Bounds() const override { return a_.Bounds().Intersected(b_.Bounds()); }

private:
    const Shape& a_;
    const Shape& b_;
};

} // namespace art
