#pragma once
#include "art/ScreenAngle.h"
#include "engine/core/Vec2.h"

namespace art {

// Places a drawing made in its own design pixels onto a canvas: a design point is
// scaled, turned counter-clockwise on screen by `degrees` about the design's `anchor`,
// and put at `at`.
struct Frame {
    engine::Vec2 at;
    engine::Vec2 anchor;
    float scale = 1;
    float degrees = 0;

    engine::Vec2 operator()(engine::Vec2 design) const {
        return at + ScreenAngle::Turn((design - anchor) * scale, degrees);
    }
    float Length(float design) const { return design * scale; }
};

} // namespace art
