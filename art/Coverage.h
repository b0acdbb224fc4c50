#pragma once
#include <algorithm>
#include <cmath>

#include "art/Shape.h"

namespace art {

// Walks the pixels a shape touches and reports how much of each it covers (0..1], from
// the signed distance at the pixel's centre: coverage = clamp(0.5 - distance). An edge
// on a pixel boundary therefore covers whole pixels exactly, and one through a pixel's
// centre covers half of it. Tiles of 8 x 8 pixels that lie wholly inside or outside are
// decided by one distance at their centre.
class Coverage {
public:
    // visit(x, y, coverage) for every pixel of the width x height grid with coverage > 0.
    template <class Visit>
    static void ForEach(const Shape& shape, int width, int height, Visit&& visit) {
        PixelBox box = shape.Bounds().Grown(1);
        int x0 = std::max(0, static_cast<int>(std::floor(box.minX)));
        int y0 = std::max(0, static_cast<int>(std::floor(box.minY)));
        int x1 = std::min(width, static_cast<int>(std::ceil(box.maxX)));
        int y1 = std::min(height, static_cast<int>(std::ceil(box.maxY)));
        for (int ty = y0; ty < y1; ty += kTile)
            for (int tx = x0; tx < x1; tx += kTile)
                Tile(shape, tx, ty, std::min(tx + kTile, x1), std::min(ty + kTile, y1), visit);
    }

    static float FromDistance(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

private:
    static constexpr int kTile = 8;

    template <class Visit>
    static void Tile(const Shape& shape, int x0, int y0, int x1, int y1, Visit& visit) {
        engine::Vec2 centre{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
        float reach = 0.5f * std::sqrt(float((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0))) + 0.5f;
        float d = shape.Distance(centre);
        if (d >= reach) return;
        bool whole = d <= -reach;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                float c = whole ? 1.0f : FromDistance(shape.Distance({x + 0.5f, y + 0.5f}));
                if (c > 0) visit(x, y, c);
            }
    }
};

} // namespace art
