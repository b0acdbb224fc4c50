#pragma once
#include <cmath>

#include "engine/core/Vec2.h"

namespace art {

// Angles as seen on screen in canvas axes (y down): 0 points right, 90 up, growing
// counter-clockwise, in degrees.
class ScreenAngle {
public:
    static constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;

    static engine::Vec2 Direction(float degrees) {
        float r = degrees * kRadiansPerDegree;
        return {std::cos(r), -std::sin(r)};
    }
    // v turned counter-clockwise on screen.
    static engine::Vec2 Turn(engine::Vec2 v, float degrees) {
        float r = degrees * kRadiansPerDegree;
        float c = std::cos(r), s = std::sin(r);
        return {v.x * c + v.y * s, -v.x * s + v.y * c};
    }
};

} // namespace art
