#include "art/PieceCutter.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "art/Coverage.h"

namespace art {

engine::Picture PieceCutter::Cut(const engine::Picture& whole, const Shape& mask, std::string name) {
    // One walk over the mask copies the covered pixels into a frame over the mask's reach;
    // the frame is then narrowed, row by row, to what the mask covered.
    Coverage::Area reach = Coverage::Reach(mask, whole.width, whole.height);
    int frameWidth = std::max(reach.Width(), 0);
    std::vector<std::uint8_t> frame(static_cast<std::size_t>(frameWidth) * std::max(reach.Height(), 0) * 4, 0);
    Coverage::Area crop{reach.x1, reach.y1, reach.x0, reach.y0};
    Coverage::ForEach(mask, whole.width, whole.height, [&](int x, int y, int count, float c) {
        const std::uint8_t* s = &whole.rgba[(static_cast<std::size_t>(y) * whole.width + x) * 4];
        std::uint8_t* d = &frame[(static_cast<std::size_t>(y - reach.y0) * frameWidth + x - reach.x0) * 4];
        std::memcpy(d, s, static_cast<std::size_t>(count) * 4);
        if (c < 1)
            for (int i = 0; i < count; ++i) d[i * 4 + 3] = static_cast<std::uint8_t>(s[i * 4 + 3] * c + 0.5f);
        crop = {std::min(crop.x0, x), std::min(crop.y0, y), std::max(crop.x1, x + count), std::max(crop.y1, y + 1)};
    });
    if (crop.x1 <= crop.x0 || crop.y1 <= crop.y0)
        throw std::invalid_argument("mask of piece '" + name + "' covers nothing of picture '" + whole.name + "'");

    engine::Picture piece;
    piece.name = std::move(name);
    piece.width = crop.Width();
    piece.height = crop.Height();
    piece.pixelsPerUnit = whole.pixelsPerUnit;
    piece.rgba.resize(static_cast<std::size_t>(piece.width) * piece.height * 4);
    for (int y = crop.y0; y < crop.y1; ++y)
        std::memcpy(&piece.rgba[static_cast<std::size_t>(y - crop.y0) * piece.width * 4],
                    &frame[(static_cast<std::size_t>(y - reach.y0) * frameWidth + crop.x0 - reach.x0) * 4],
                    static_cast<std::size_t>(piece.width) * 4);
    // The pivot in pixels from the bottom left, moved to the piece's own bottom left.
    float pivotX = whole.pivot.x * whole.width - crop.x0;
    float pivotY = whole.pivot.y * whole.height - (whole.height - crop.y1);
    piece.pivot = {pivotX / piece.width, pivotY / piece.height};
    return piece;
}

} // namespace art
