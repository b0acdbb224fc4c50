#include "engine/render/PixelShrinker.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace engine {
namespace {

using Rgba = std::vector<std::uint8_t>;

// Each case: a row of source pixels, the width it is shrunk to, the pixels expected (to
// within one level).
struct Case {
    const char* what;
    Rgba from;
    int toWidth;
    Rgba expected;
};

TEST(PixelShrinker, EachPixelIsTheAlphaWeightedMeanOfTheAreaItCovers) {
    const Case cases[] = {
        {"one colour stays itself",
         {10, 20, 30, 128, 10, 20, 30, 128, 10, 20, 30, 128, 10, 20, 30, 128},
         2,
         {10, 20, 30, 128, 10, 20, 30, 128}},
        {"a clear pixel lends no colour to an opaque one", {255, 0, 0, 255, 0, 255, 0, 0}, 1, {255, 0, 0, 128}},
        {"pixels cut by an edge count by their share",
         {0, 0, 0, 255, 90, 90, 90, 255, 180, 180, 180, 255},
         2,
         {30, 30, 30, 255, 150, 150, 150, 255}},
        {"no growing: a larger size is the source's own, nothing written past it",
         {1, 2, 3, 4, 5, 6, 7, 8},
         5,
         {1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    PixelShrinker shrinker;
    for (const Case& c : cases) {
        Rgba to(static_cast<std::size_t>(c.toWidth) * 4, 0);
        const int fromWidth = static_cast<int>(c.from.size() / 4);
        shrinker.Shrink(c.from.data(), fromWidth, 1, c.toWidth, 1, {to.data(), c.toWidth * 4});
        ASSERT_EQ(to.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < to.size(); ++i) EXPECT_NEAR(to[i], c.expected[i], 1) << c.what << ", byte " << i;
    }
}

// Made pixels go where the target says: rows its pitch apart (the bytes between untouched)
// and each channel at its byte of the target's order (a texture's BGRA here).
TEST(PixelShrinker, WritesRowsAtTheTargetsPitchInItsByteOrder) {
    const Rgba from = {10, 20, 30, 255, 10, 20, 30, 255, 50, 60, 70, 255, 50, 60, 70, 255};  // 2 x 2
    PixelShrinker shrinker;
    Rgba to(2 * 8, 99);
    shrinker.Shrink(from.data(), 2, 2, 1, 2, {to.data(), 8, {2, 1, 0, 3}});
    EXPECT_EQ(to, (Rgba{30, 20, 10, 255, 99, 99, 99, 99, 70, 60, 50, 255, 99, 99, 99, 99}));
}

// Rows shrink as columns do: a 2 x 4 picture, top half white and bottom half black, is one
// white pixel over a black one at half its height, and one grey pixel at a quarter.
TEST(PixelShrinker, RowsShrinkAsColumnsDo) {
    Rgba from;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x) {
            const std::uint8_t v = y < 2 ? 255 : 0;
            from.insert(from.end(), {v, v, v, 255});
        }
    PixelShrinker shrinker;
    Rgba to(8);
    shrinker.Shrink(from.data(), 2, 4, 1, 2, {to.data(), 4});
    EXPECT_EQ(to, (Rgba{255, 255, 255, 255, 0, 0, 0, 255}));
    shrinker.Shrink(from.data(), 2, 4, 1, 1, {to.data(), 4});
    EXPECT_NEAR(to[0], 128, 1);
}

} // namespace
} // namespace engine
