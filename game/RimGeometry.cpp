/*
 * Lays out sixteen evenly spaced points on a circle, gives the turn that points an object outward
 * from the centre, and matches an angle to a point in a caller's list. The functions keep no
 * state. Mind the two zero directions: OutwardAngle counts from up, NearestFree from right, both
 * counter-clockwise.
 */
#include "game/RimGeometry.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;

namespace {

Vec2 Normalised(Vec2 v) {
    float length = v.Length();
    return length > 0.00001f ? v / length : Vec2{};
}

// The unsigned angle from up to d, in degrees.
float AngleFromUp(Vec2 d) {
    const Vec2 up{0, 1};
    float m = std::sqrt(d.Dot(d) * up.Dot(up));
    if (m < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos would return NaN.
    return std::acos(std::clamp(d.Dot(up) / m, -1.0f, 1.0f)) * 57.29578f;
}

} // namespace

std::vector<Vec2> RimGeometry::Positions(Vec2 centre, float radius) {
    const Vec2 up{0, 1}, down{0, -1}, left{-1, 0}, right{1, 0};
    const Vec2 ul = Normalised(up + left), ur = Normalised(up + right);
    const Vec2 dl = Normalised(down + left), dr = Normalised(down + right);
    const Vec2 directions[] = {up,
                               down,
                               left,
                               right,
                               ul,
                               ur,
                               dl,
                               dr,
                               Normalised(ul + left),
                               Normalised(ul + up),
                               Normalised(ur + right),
                               Normalised(ur + up),
                               Normalised(dl + left),
                               Normalised(dl + down),
                               Normalised(dr + right),
                               Normalised(dr + down)};
    std::vector<Vec2> positions;
    for (Vec2 d : directions) positions.push_back(centre + d * radius);
    return positions;
}

float RimGeometry::OutwardAngle(Vec2 centre, Vec2 p) {
    float a = AngleFromUp(Normalised(p - centre));
    // The unsigned angle cannot tell the sides apart: a point straight right measures 90 and
    // becomes 270.
    return p.x > centre.x ? 360 - a : a;
}

std::optional<std::size_t> RimGeometry::NearestFree(Vec2 centre, const std::vector<Vec2>& free, float degrees) {
    std::optional<std::size_t> nearest;
    float best = kPlaceDegrees / 2;
    for (std::size_t i = 0; i < free.size(); ++i) {
        const Vec2 d = free[i] - centre;
        const float angle = std::atan2(d.y, d.x) * 57.29578f;
        // The remainder wraps the difference: -170 against 190 is 0 apart, not 360.
        const float off = std::fabs(std::remainder(angle - degrees, 360.0f));
        if (off < best) {
            best = off;
            nearest = i;
        }
    }
    // Empty when no point lies within half a place; on a tie the earlier index stays.
    return nearest;
}
