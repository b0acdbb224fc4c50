#pragma once
#include "art/Shape.h"

namespace art {

// An axis-aligned rectangle with round corners (radius 0 gives sharp corners).
class RoundedRect : public Shape {
public:
    // From the top-left corner and the size, in pixels.
    RoundedRect(float left, float top, float width, float height, float radius);
    float Distance(engine::Vec2 p) const override;
    PixelBox Bounds() const override;

private:
    engine::Vec2 centre_, half_;
    float radius_;
};

} // namespace art
