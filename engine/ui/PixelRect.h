#pragma once
#include <algorithm>

#include "engine/core/Vec2.h"
#include "engine/ui/UiInsets.h"

namespace engine {

// A rectangle in reference canvas pixels: (x, y) is its top left corner, y grows down.
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;

    constexpr Vec2 Position() const { return {x, y}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // Left and top edges inside, right and bottom outside, so tiled rects never share a point.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr PixelRect Inset(const UiInsets& by) const {
        return {x + by.left, y + by.top, std::max(0.0f, width - by.left - by.right),
                std::max(0.0f, height - by.top - by.bottom)};
    }
    // The overlap of two rects; empty (zero size) where they do not meet.
    static constexpr PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
        float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
        float right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
        return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
};

} // namespace engine
