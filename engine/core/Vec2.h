#pragma once
#include <cmath>

#include "engine/core/Angle.h"

namespace engine {

// A 2D vector of world units (or pixels, where a caller says so).
struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares exactly, with no tolerance, so two results that differ only by rounding are
    // unequal.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float Dot(Vec2 o) const { return x * o.x + y * o.y; }
    Vec2 Normalized() const { float l = Length(); return l > 0 ? Vec2{x / l, y / l} : Vec2{}; }
    // Counter-clockwise rotation by degrees.
    Vec2 Rotated(float degrees) const {
        float r = degrees * kPi / 180.0f;
        float c = std::cos(r), s = std::sin(r);
        return {x * c - y * s, x * s + y * c};
    }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // From `from` at t = 0 to `to` at t = 1, along the straight line; t is not clamped.
    static constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
};

} // namespace engine
