#pragma once
#include <cmath>

#include "engine/core/Vec2.h"

namespace engine {

// Where a collider's own frame sits in the frame of the body carrying it: an offset, a
// turn in degrees and the collider object's scale. A collider's shapes are built for one
// frame and rebuilt when the frame moves.
struct ShapeFrame {
    Vec2 position;
    float degrees = 0;
    Vec2 scale{1, 1};

    // Equal but for rounding (frames of child objects are found through world placements).
    bool Near(const ShapeFrame& o) const {
        auto close = [](float a, float b) { return std::fabs(a - b) <= 1e-4f * (1.0f + std::fabs(a)); };
        return close(position.x, o.position.x) && close(position.y, o.position.y) && close(degrees, o.degrees) &&
               close(scale.x, o.scale.x) && close(scale.y, o.scale.y);
    }
};

} // namespace engine
