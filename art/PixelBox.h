#pragma once
#include <algorithm>

namespace art {

// An axis-aligned box in canvas pixels (x right, y down), edges inclusive.
struct PixelBox {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;

    PixelBox Grown(float by) const { return {minX - by, minY - by, maxX + by, maxY + by}; }
    PixelBox United(const PixelBox& o) const {
        return {std::min(minX, o.minX), std::min(minY, o.minY), std::max(maxX, o.maxX), std::max(maxY, o.maxY)};
    }
    // Empty boxes come out with min > max.
    PixelBox Intersected(const PixelBox& o) const {
        return {std::max(minX, o.minX), std::max(minY, o.minY), std::min(maxX, o.maxX), std::min(maxY, o.maxY)};
    }
};

} // namespace art
