#pragma once
#include <cmath>

#include "engine/core/Angle.h"
#include "engine/core/Vec2.h"

namespace art {

// Angles as seen on screen in canvas axes (y down): 0 points right, 90 up, growing
// counter-clockwise, in degrees.
class ScreenAngle {
public:
    static engine::Vec2 Direction(float degrees) {
        float r = degrees * engine::kRadiansPerDegree;
        return {std::cos(r), -std::sin(r)};
    }
    // v turned counter-clockwise on screen.
    static engine::Vec2 Turn(engine::Vec2 v, float degrees) {
        float r = degrees * engine::kRadiansPerDegree;
        float c = std::cos(r), s = std::sin(r);
        return {v.x * c + v.y * s, -v.x * s + v.y * c};
    }
};

} // namespace art
