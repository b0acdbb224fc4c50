/*
 * Measures distance to a rectangle shrunk by the corner radius, then subtracts that radius.
 */
#include "art/RoundedRect.h"

#include <algorithm>
#include <cmath>

namespace art {

// The radius is capped at half the shorter side: a 10 x 4 box asked for 5 gets 2.
RoundedRect::RoundedRect(float left, float top, float width, float height, float radius)
    : centre_{left + width * 0.5f, top + height * 0.5f},
      half_{width * 0.5f, height * 0.5f},
      radius_(std::clamp(radius, 0.0f, std::min(width, height) * 0.5f)) {}

float RoundedRect::Distance(engine::Vec2 p) const {
    float qx = std::fabs(p.x - centre_.x) - half_.x + radius_;
    float qy = std::fabs(p.y - centre_.y) - half_.y + radius_;
    engine::Vec2 outside{std::max(qx, 0.0f), std::max(qy, 0.0f)};
    // The first term is zero inside the shrunken box, the second outside it.
    return outside.Length() + std::min(std::max(qx, qy), 0.0f) - radius_;
}

PixelBox RoundedRect::Bounds() const {
    return {centre_.x - half_.x, centre_.y - half_.y, centre_.x + half_.x, centre_.y + half_.y};
}

} // namespace art
