/*
 * Checks that disc breaking and piece cutting throw std::invalid_argument on unsuitable shapes or
 * pictures, with one accepted break for contrast.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "art/Canvas.h"
#include "art/Circle.h"
#include "art/DiscBreaker.h"
#include "art/PieceCutter.h"

namespace {

// The radius stops one pixel short of the edge: size 64 gives 31 around (32, 32).
engine::Picture Disc(int size, engine::Vec2 pivot = {0.5f, 0.5f}) {
    art::Canvas canvas(size, size);
    canvas.Fill(art::Circle({size * 0.5f, size * 0.5f}, size * 0.5f - 1), engine::Color::White());
    return std::move(canvas).ToPicture("disc", 100, pivot);
}

// A breaker and a cutter serve pictures of their own size only, and refuse what cannot
// make pieces.
TEST(DiscBreakerTest, RefusesWhatItCannotBreak) {
    EXPECT_THROW(art::DiscBreaker(64, 64, {0.5f, 0.5f}, 1, 90, 1), std::invalid_argument);
    art::DiscBreaker breaker(64, 64, {0.5f, 0.5f}, 3, 90, 1);
    EXPECT_EQ(breaker.Break(Disc(64)).size(), 3u);
    EXPECT_THROW(breaker.Break(Disc(80)), std::invalid_argument);
    // The size matches here; the pivot alone, 0.4 against 0.5, causes the refusal.
    EXPECT_THROW(breaker.Break(Disc(64, {0.5f, 0.4f})), std::invalid_argument);
    // This circle reaches only to -40, so it covers no pixel of the grid.
    EXPECT_THROW(art::PieceCutter(art::Circle({-50, -50}, 10), 64, 64), std::invalid_argument);
    EXPECT_THROW(art::PieceCutter(art::Circle({32, 32}, 10), 64, 64).Cut(Disc(32), "piece"), std::invalid_argument);
}

} // namespace
