#pragma once
#include "art/Shape.h"

namespace art {

// A line of the given thickness from a to b with round ends.
class Capsule : public Shape {
public:
    Capsule(engine::Vec2 a, engine::Vec2 b, float thickness) : a_(a), b_(b), radius_(thickness * 0.5f) {}
    float Distance(engine::Vec2 p) const override;
    PixelBox Bounds() const override;

private:
    engine::Vec2 a_, b_;
    float radius_;
};

} // namespace art
