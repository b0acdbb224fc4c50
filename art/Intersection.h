#pragma once
#include <algorithm>

#include "art/Shape.h"

namespace art {

// What two shapes have in common, e.g. a stripe kept within a disc. Both are held by
// reference and must outlive the intersection.
class Intersection : public Shape {
public:
    Intersection(const Shape& a, const Shape& b) : a_(a), b_(b) {}
    // Well outside the first shape, its distance alone is a bound that covers nothing, and
    // the second shape is not asked: put the cheaper or tighter shape first.
    float Distance(engine::Vec2 p) const override {
        float a = a_.Distance(p);
        return a >= 0.5f ? a : std::max(a, b_.Distance(p));
    }
    PixelBox Bounds() const override { return a_.Bounds().Intersected(b_.Bounds()); }

private:
    const Shape& a_;
    const Shape& b_;
};

} // namespace art
