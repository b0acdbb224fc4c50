#include "art/PieceCutter.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "art/Coverage.h"

namespace art {

PieceCutter::PieceCutter(const Shape& mask, int width, int height) : width_(width), height_(height) {
    // One walk over the mask, kept in the picture's pixels, then moved into the crop.
    Coverage::Area crop{width, height, 0, 0};  // empty until the walk meets a pixel
    Coverage::ForEach(mask, width, height, [&](int x, int y, int count, float c) {
        runs_.push_back({x, y, count, c});
        crop = {std::min(crop.x0, x), std::min(crop.y0, y), std::max(crop.x1, x + count), std::max(crop.y1, y + 1)};
    });
    if (crop.x1 <= crop.x0 || crop.y1 <= crop.y0)
        throw std::invalid_argument("the mask covers nothing of a " + std::to_string(width) + "x" +
                                    std::to_string(height) + " picture");
    x0_ = crop.x0;
    y0_ = crop.y0;
    cropWidth_ = crop.Width();
    cropHeight_ = crop.Height();
    for (Run& run : runs_) {
        run.x -= x0_;
        run.y -= y0_;
    }
    runs_.shrink_to_fit();
}

engine::Picture PieceCutter::Cut(const engine::Picture& whole, std::string name) const {
    if (whole.width != width_ || whole.height != height_)
        throw std::invalid_argument("picture '" + whole.name + "' is " + std::to_string(whole.width) + "x" +
                                    std::to_string(whole.height) + ", the cutter cuts " + std::to_string(width_) +
                                    "x" + std::to_string(height_));
    engine::Picture piece;
    piece.name = std::move(name);
    piece.width = cropWidth_;
    piece.height = cropHeight_;
    piece.pixelsPerUnit = whole.pixelsPerUnit;
    // Pixels outside the mask stay clear; only the cracks' edges are shared, at part alpha.
    piece.rgba.assign(static_cast<std::size_t>(cropWidth_) * cropHeight_ * 4, 0);
    for (const Run& run : runs_) {
        std::uint8_t* d = &piece.rgba[(static_cast<std::size_t>(run.y) * cropWidth_ + run.x) * 4];
        std::memcpy(d, &whole.rgba[(static_cast<std::size_t>(run.y + y0_) * width_ + run.x + x0_) * 4],
                    static_cast<std::size_t>(run.count) * 4);
        if (run.coverage >= 1) continue;
        for (int x = 0; x < run.count; ++x) d[x * 4 + 3] = static_cast<std::uint8_t>(d[x * 4 + 3] * run.coverage + 0.5f);
    }
    // The pivot in pixels from the bottom left, moved to the piece's own bottom left.
    float pivotX = whole.pivot.x * whole.width - x0_;
    float pivotY = whole.pivot.y * whole.height - (whole.height - (y0_ + cropHeight_));
    piece.pivot = {pivotX / piece.width, pivotY / piece.height};
    return piece;
}

} // namespace art
