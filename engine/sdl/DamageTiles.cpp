/*
 * Finds the parts of the output that differ between two frames by comparing one digest per tile.
 * Begin resets the current digests, the marks fold each piece's key into the tiles it covers, and
 * Changed compares them with the last frame's, then swaps the two sets. Begin must therefore come
 * before the next frame's marks, or they would fold into older digests.
 */
#include "engine/sdl/DamageTiles.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Each tile starts from this value, so one that no piece touches in either frame compares equal.
constexpr std::uint64_t kEmpty = 0xcbf29ce484222325ull;
}

void DamageTiles::Begin(int width, int height) {
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        columns_ = (width + kTile - 1) / kTile;
        rows_ = (height + kTile - 1) / kTile;
        // The tile count alone cannot show a new size: 64x32 and 32x64 both have two tiles.
        known_ = false;
    }
    now_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), kEmpty);
}

void DamageTiles::Mark(const SDL_Rect& bounds, std::uint64_t key) {
    const int left = std::max(bounds.x, 0), top = std::max(bounds.y, 0);
    const int right = std::min(bounds.x + bounds.w, width_), bottom = std::min(bounds.y + bounds.h, height_);
    if (left >= right || top >= bottom) return;
    // Right and bottom are exclusive, hence the - 1: x from 0 to 32 stays in column 0, while 30 to
    // 34 covers columns 0 and 1.
    for (int row = top / kTile; row <= (bottom - 1) / kTile; ++row)
        for (int column = left / kTile; column <= (right - 1) / kTile; ++column) {
            std::uint64_t& tile = now_[static_cast<std::size_t>(row * columns_ + column)];
            // Multiplying between keys makes the digest depend on their order, so two overlapping
            // pieces that swap places change it.
            tile = (tile ^ key) * 0x100000001b3ull + 0x9e3779b97f4a7c15ull;
        }
}

void DamageTiles::MarkCanvas(float left, float top, float right, float bottom, std::uint64_t key) {
    constexpr int kMargin = 2;
    // The clamp keeps far-off coordinates within what an int can hold, also once the margin is
    // added and the width taken.
    const auto out = [&](float at, int origin) { return std::clamp(static_cast<double>(at) * scale_ + origin, -1e6, 1e6); };
    const int x0 = static_cast<int>(std::floor(out(std::min(left, right), origin_.x))) - kMargin;
    const int y0 = static_cast<int>(std::floor(out(std::min(top, bottom), origin_.y))) - kMargin;
    const int x1 = static_cast<int>(std::ceil(out(std::max(left, right), origin_.x))) + kMargin;
    const int y1 = static_cast<int>(std::ceil(out(std::max(top, bottom), origin_.y))) + kMargin;
    Mark({x0, y0, x1 - x0, y1 - y0}, key);
}

// Runs of changed tiles along each row of tiles, a run grown down while the next row has
// the same one.
const std::vector<SDL_Rect>& DamageTiles::Changed() {
    rects_.clear();
    if (!known_ || last_.size() != now_.size()) {
        rects_.push_back({0, 0, width_, height_});
    } else {
        ending_.clear();  // the rects that end at the top of this row of tiles
        for (int row = 0; row < rows_; ++row) {
            reaching_.clear();
            const auto at = [&](int c) { return static_cast<std::size_t>(row * columns_ + c); };
            for (int column = 0; column < columns_;) {
                if (now_[at(column)] == last_[at(column)]) {
                    ++column;
                    continue;
                }
                int end = column;
                while (end < columns_ && now_[at(end)] != last_[at(end)]) ++end;
                // Edge tiles are cut to the output: at width 100 the last of four columns is 4
                // pixels wide.
                const SDL_Rect run{column * kTile, row * kTile, std::min(end * kTile, width_) - column * kTile,
                                   std::min((row + 1) * kTile, height_) - row * kTile};
                const auto above = std::find_if(ending_.begin(), ending_.end(), [&](std::size_t i) {
                    return rects_[i].x == run.x && rects_[i].w == run.w;
                });
                if (above != ending_.end()) {
                    rects_[*above].h += run.h;
                    reaching_.push_back(*above);
                } else {
                    reaching_.push_back(rects_.size());
                    rects_.push_back(run);
                }
                column = end;
            }
            // A rect not continued in this row drops out here, so a later row cannot grow it
            // across the gap.
            ending_.swap(reaching_);
        }
        if (rects_.size() > kMostRects) {
            SDL_Rect box = rects_.front();
            for (const SDL_Rect& r : rects_) SDL_UnionRect(&box, &r, &box);
            rects_.assign(1, box);
        }
    }
    last_.swap(now_);
    known_ = true;
    return rects_;
}

} // namespace engine
