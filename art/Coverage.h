#pragma once
#include <algorithm>
#include <cmath>

#include "art/Shape.h"

namespace art {

// Walks the pixels a shape touches and reports how much of each it covers (0..1], from
// the signed distance at the pixel's centre: coverage = clamp(0.5 - distance). An edge
// on a pixel boundary therefore covers whole pixels exactly, and one through a pixel's
// centre covers half of it.
//
// The walk is hierarchical: a square tile whose centre lies farther from the outline than
// its pixel centres reach, plus half a pixel, is wholly inside or outside and is decided
// by that one distance; any other tile is split in four, down to tiles of 2 x 2 whose
// pixels are asked one by one. The work thus follows the outline's length, not the
// shape's area.
class Coverage {
public:
    // The pixels a walk over the shape may visit: x0 <= x < x1, y0 <= y < y1.
    struct Area {
        int x0, y0, x1, y1;
        int Width() const { return x1 - x0; }
        int Height() const { return y1 - y0; }
    };
    static Area Reach(const Shape& shape, int width, int height) {
        PixelBox box = shape.Bounds().Grown(1);
        return {std::max(0, static_cast<int>(std::floor(box.minX))), std::max(0, static_cast<int>(std::floor(box.minY))),
                std::min(width, static_cast<int>(std::ceil(box.maxX))),
                std::min(height, static_cast<int>(std::ceil(box.maxY)))};
    }

    // visit(x, y, count, coverage) for runs of `count` pixels from (x, y) along the row that
    // share one coverage > 0: every pixel of the width x height grid that the shape covers
    // is visited once. Wholly covered tiles come as runs of their rows, edge pixels one by
    // one.
    template <class Visit>
    static void ForEach(const Shape& shape, int width, int height, Visit&& visit) {
        Area area = Reach(shape, width, height);
        for (int ty = area.y0; ty < area.y1; ty += kTile)
            for (int tx = area.x0; tx < area.x1; tx += kTile) Tile(shape, area, tx, ty, kTile, visit);
    }

    static float FromDistance(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

private:
    static constexpr int kTile = 32;
    static constexpr float kHalfDiagonal = 0.70710678f;  // of a square of side 1

    template <class Visit>
    static void Tile(const Shape& shape, const Area& area, int x0, int y0, int size, Visit& visit) {
        int x1 = std::min(x0 + size, area.x1), y1 = std::min(y0 + size, area.y1);
        if (x0 >= x1 || y0 >= y1) return;
        int w = x1 - x0, h = y1 - y0;
        // How far the tile's pixel centres lie from its centre, plus half a pixel.
        float reach = w == h ? kHalfDiagonal * (w - 1) + 0.5f
                             : 0.5f * std::sqrt(float((w - 1) * (w - 1) + (h - 1) * (h - 1))) + 0.5f;
        float d = shape.Distance({x0 + w * 0.5f, y0 + h * 0.5f});
        if (d >= reach) return;
        if (d <= -reach) {
            for (int y = y0; y < y1; ++y) visit(x0, y, w, 1.0f);
            return;
        }
        if (size <= 2) {
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    float c = FromDistance(shape.Distance({x + 0.5f, y + 0.5f}));
                    if (c > 0) visit(x, y, 1, c);
                }
            return;
        }
        int half = size / 2;
        Tile(shape, area, x0, y0, half, visit);
        Tile(shape, area, x0 + half, y0, half, visit);
        Tile(shape, area, x0, y0 + half, half, visit);
        Tile(shape, area, x0 + half, y0 + half, half, visit);
    }
};

} // namespace art
