/*
 * Describes a disc by its exact signed distance: negative inside, zero on the edge, positive
 * outside.
 */
#pragma once
#include "art/Shape.h"

namespace art {

// A filled disc.
class Circle : public Shape {
public:
    Circle(engine::Vec2 centre, float radius) : centre_(centre), radius_(radius) {}
    float Distance(engine::Vec2 p) const override { return (p - centre_).Length() - radius_; }
    // Gets both results from one square root. The normal points away from the centre; at the
    // centre itself, which has no direction, the division by zero is skipped.
    float DistanceAndNormal(engine::Vec2 p, engine::Vec2& normal) const override {
        engine::Vec2 d = p - centre_;
        float length = d.Length();
        normal = length > 0 ? d / length : engine::Vec2{};
        return length - radius_;
    }
    PixelBox Bounds() const override {
        return {centre_.x - radius_, centre_.y - radius_, centre_.x + radius_, centre_.y + radius_};
    }

private:
    engine::Vec2 centre_;
    float radius_;
};

} // namespace art
