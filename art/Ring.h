#pragma once
#include <cmath>

#include "art/Shape.h"

namespace art {

// An outlined circle: the band of the given width centred on the radius.
class Ring : public Shape {
public:
    Ring(engine::Vec2 centre, float radius, float width) : centre_(centre), radius_(radius), half_(width * 0.5f) {}
    float Distance(engine::Vec2 p) const override { return std::fabs((p - centre_).Length() - radius_) - half_; }
    PixelBox Bounds() const override {
        float r = radius_ + half_;
        return {centre_.x - r, centre_.y - r, centre_.x + r, centre_.y + r};
    }

private:
    engine::Vec2 centre_;
    float radius_, half_;
};

} // namespace art
