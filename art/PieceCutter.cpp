#include "art/PieceCutter.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "art/Coverage.h"

namespace art {

PieceCutter::PieceCutter(const Shape& mask, int width, int height) : width_(width), height_(height) {
    // One walk over the mask into a frame over its reach, then narrowed to what it covers.
    Coverage::Area reach = Coverage::Reach(mask, width, height);
    int frameWidth = std::max(reach.Width(), 0);
    std::vector<float> frame(static_cast<std::size_t>(frameWidth) * std::max(reach.Height(), 0), 0.0f);
    Coverage::Area crop{width, height, 0, 0};  // empty until the walk meets a pixel
    Coverage::ForEach(mask, width, height, [&](int x, int y, int count, float c) {
        std::fill_n(&frame[static_cast<std::size_t>(y - reach.y0) * frameWidth + x - reach.x0], count, c);
        crop = {std::min(crop.x0, x), std::min(crop.y0, y), std::max(crop.x1, x + count), std::max(crop.y1, y + 1)};
    });
    if (crop.x1 <= crop.x0 || crop.y1 <= crop.y0)
        throw std::invalid_argument("the mask covers nothing of a " + std::to_string(width) + "x" +
                                    std::to_string(height) + " picture");
    x0_ = crop.x0;
    y0_ = crop.y0;
    cropWidth_ = crop.Width();
    cropHeight_ = crop.Height();
    coverage_.reserve(static_cast<std::size_t>(cropWidth_) * cropHeight_);
    for (int y = crop.y0; y < crop.y1; ++y) {
        const float* row = &frame[static_cast<std::size_t>(y - reach.y0) * frameWidth + crop.x0 - reach.x0];
        coverage_.insert(coverage_.end(), row, row + cropWidth_);
    }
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
    piece.rgba.resize(coverage_.size() * 4);
    const int width = cropWidth_;
    for (int y = 0; y < cropHeight_; ++y) {
        const float* c = &coverage_[static_cast<std::size_t>(y) * width];
        std::uint8_t* d = &piece.rgba[static_cast<std::size_t>(y) * width * 4];
        std::memcpy(d, &whole.rgba[(static_cast<std::size_t>(y + y0_) * width_ + x0_) * 4],
                    static_cast<std::size_t>(width) * 4);
        // Most pixels are wholly in or out of the piece; only the cracks' edges are shared.
        for (int x = 0; x < width; ++x) {
            if (c[x] >= 1) continue;
            if (c[x] <= 0)
                std::memset(d + x * 4, 0, 4);
            else
                d[x * 4 + 3] = static_cast<std::uint8_t>(d[x * 4 + 3] * c[x] + 0.5f);
        }
    }
    // The pivot in pixels from the bottom left, moved to the piece's own bottom left.
    float pivotX = whole.pivot.x * whole.width - x0_;
    float pivotY = whole.pivot.y * whole.height - (whole.height - (y0_ + cropHeight_));
    piece.pivot = {pivotX / piece.width, pivotY / piece.height};
    return piece;
}

} // namespace art
