#include "art/PieceCutter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "art/Coverage.h"

namespace art {

namespace {

struct Crop {
    int x0, y0, x1, y1;
};

Crop CoveredArea(const engine::Picture& whole, const Shape& mask) {
    Crop crop{whole.width, whole.height, 0, 0};
    Coverage::ForEach(mask, whole.width, whole.height, [&](int x, int y, float) {
        crop = {std::min(crop.x0, x), std::min(crop.y0, y), std::max(crop.x1, x + 1), std::max(crop.y1, y + 1)};
    });
    return crop;
}

} // namespace

engine::Picture PieceCutter::Cut(const engine::Picture& whole, const Shape& mask, std::string name) {
    Crop crop = CoveredArea(whole, mask);
    if (crop.x1 <= crop.x0 || crop.y1 <= crop.y0)
        throw std::invalid_argument("mask of piece '" + name + "' covers nothing of picture '" + whole.name + "'");
    engine::Picture piece;
    piece.name = std::move(name);
    piece.width = crop.x1 - crop.x0;
    piece.height = crop.y1 - crop.y0;
    piece.pixelsPerUnit = whole.pixelsPerUnit;
    piece.rgba.assign(static_cast<std::size_t>(piece.width) * piece.height * 4, 0);
    Coverage::ForEach(mask, whole.width, whole.height, [&](int x, int y, float c) {
        const std::uint8_t* s = &whole.rgba[(static_cast<std::size_t>(y) * whole.width + x) * 4];
        std::uint8_t* d = &piece.rgba[(static_cast<std::size_t>(y - crop.y0) * piece.width + x - crop.x0) * 4];
        std::copy(s, s + 3, d);
        d[3] = static_cast<std::uint8_t>(std::lround(s[3] * c));
    });
    // The pivot in pixels from the bottom left, moved to the piece's own bottom left.
    float pivotX = whole.pivot.x * whole.width - crop.x0;
    float pivotY = whole.pivot.y * whole.height - (whole.height - crop.y1);
    piece.pivot = {pivotX / piece.width, pivotY / piece.height};
    return piece;
}

} // namespace art
