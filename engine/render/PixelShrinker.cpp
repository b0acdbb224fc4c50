/*
 * Shrinks an image in two passes per output row, using weights worked out beforehand for each
 * axis. Shrink has Taps::Make fill columns_ and rows_, sums the weighted source rows into row_,
 * then sums across row_ for each output pixel and divides the alpha back out. These buffers are
 * overwritten by each call, so one shrinker cannot serve two threads at once.
 */
#include "engine/render/PixelShrinker.h"

#include <algorithm>
#include <cmath>

namespace engine {

void PixelShrinker::Taps::Make(int from, int to) {
    const double step = static_cast<double>(from) / to;
    // A run that starts inside a pixel can touch one more than its rounded-up length.
    count = static_cast<int>(std::ceil(step)) + 1;
    first.assign(static_cast<std::size_t>(to), 0);
    share.assign(static_cast<std::size_t>(to) * count, 0.0f);
    for (int i = 0; i < to; ++i) {
        const double begin = i * step, end = std::min<double>(from, (i + 1) * step);
        const int start = static_cast<int>(begin);
        first[i] = start;
        for (int k = 0; k < count && start + k < end; ++k) {
            // Shrinking 5 to 2 gives a step of 2.5; pixel 1 covers 2.5 to 5, so source pixels 2, 3
            // and 4 get shares 0.2, 0.4 and 0.4.
            const double covered = std::min<double>(start + k + 1, end) - std::max<double>(start + k, begin);
            share[static_cast<std::size_t>(i) * count + k] = static_cast<float>(covered / step);
        }
    }
}

void PixelShrinker::Shrink(const std::uint8_t* from, int fromWidth, int fromHeight, int toWidth, int toHeight,
                           const Target& to) {
    // The source must be at least 1 x 1, as std::clamp needs its lower bound not to exceed the
    // upper.
    toWidth = std::clamp(toWidth, 1, fromWidth);
    toHeight = std::clamp(toHeight, 1, fromHeight);
    columns_.Make(fromWidth, toWidth);
    rows_.Make(fromHeight, toHeight);
    row_.resize(static_cast<std::size_t>(fromWidth) * 4);
    for (int y = 0; y < toHeight; ++y) {
        std::fill(row_.begin(), row_.end(), 0.0f);
        for (int k = 0; k < rows_.count; ++k) {
            const float share = rows_.share[static_cast<std::size_t>(y) * rows_.count + k];
            // Unused slots at the end of a run have share 0 and may lie past the last source row,
            // so they must be skipped before the row is read.
            if (share == 0) continue;
            const std::uint8_t* source = from + static_cast<std::size_t>(rows_.first[y] + k) * fromWidth * 4;
            for (int x = 0; x < fromWidth; ++x) {
                const float alpha = source[x * 4 + 3] * share;
                row_[x * 4 + 0] += source[x * 4 + 0] * alpha;
                row_[x * 4 + 1] += source[x * 4 + 1] * alpha;
                row_[x * 4 + 2] += source[x * 4 + 2] * alpha;
                row_[x * 4 + 3] += alpha;
            }
        }
        std::uint8_t* made = to.pixels + static_cast<std::ptrdiff_t>(y) * to.pitch;
        for (int x = 0; x < toWidth; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (int k = 0; k < columns_.count; ++k) {
                const float share = columns_.share[static_cast<std::size_t>(x) * columns_.count + k];
                // Unused slots may point past the row's end here too; the index is held inside and
                // their zero share adds nothing.
                const float* source =
                    &row_[static_cast<std::size_t>(std::min(columns_.first[x] + k, fromWidth - 1)) * 4];
                for (int c = 0; c < 4; ++c) sum[c] += source[c] * share;
            }
            const float alpha = sum[3];
            // Opaque red averaged equally with a clear pixel has alpha 127.5 and red 255 * 127.5,
            // so the division restores 255 and alpha rounds to 128.
            for (int c = 0; c < 3; ++c)
                made[x * 4 + to.order[c]] =
                    alpha > 0 ? static_cast<std::uint8_t>(std::clamp(sum[c] / alpha + 0.5f, 0.0f, 255.0f)) : 0;
            made[x * 4 + to.order[3]] = static_cast<std::uint8_t>(std::clamp(alpha + 0.5f, 0.0f, 255.0f));
        }
    }
}

} // namespace engine
