#pragma once
#include "art/Shape.h"

namespace art {

// Another shape grown outward by a radius: its sharp corners come out round, so a grown
// triangle is a triangle with soft corners. The shape is held by reference and must
// outlive this one.
class Grown : public Shape {
public:
    Grown(const Shape& shape, float radius) : shape_(shape), radius_(radius) {}
    float Distance(engine::Vec2 p) const override { return shape_.Distance(p) - radius_; }
    PixelBox Bounds() const override { return shape_.Bounds().Grown(radius_); }

private:
    const Shape& shape_;
    float radius_;
};

} // namespace art
