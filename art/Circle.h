#pragma once
#include "art/Shape.h"

namespace art {

// A filled disc.
class Circle : public Shape {
public:
    Circle(engine::Vec2 centre, float radius) : centre_(centre), radius_(radius) {}
    float Distance(engine::Vec2 p) const override { return (p - centre_).Length() - radius_; }
    engine::Vec2 Normal(engine::Vec2 p, float) const override { return (p - centre_).Normalized(); }
    PixelBox Bounds() const override {
        return {centre_.x - radius_, centre_.y - radius_, centre_.x + radius_, centre_.y + radius_};
    }

private:
    engine::Vec2 centre_;
    float radius_;
};

} // namespace art
