#include "engine/sdl/SdlWorldDrawer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "tests/engine/golden/GoldenScene.h"

namespace engine::test {
namespace {

// An opaque picture in plain white, square to the screen, is copied rather than filled as
// two triangles. The copy must lie where the triangles lie (their rasteriser may round an
// edge a pixel the other way) and show the picture the right way up and round, each of its
// pixels as a block of the same size. A colour a shade short of white (still drawn opaque)
// takes the way a tinted sprite drawn larger than made goes (the canvas's painter), for the
// comparison.
struct Placement {
    const char* what;
    int width, height;  // the canvas, in pixels
    Vec3 position;
    Vec3 scale;
};

using Pixels = std::vector<std::uint8_t>;
using Rgb = std::array<int, 3>;

constexpr int kColumns = 12, kRows = 20;
constexpr Rgb kColours[4] = {{0xd0, 0x40, 0x40}, {0x40, 0xd0, 0x40}, {0x40, 0x40, 0xd0}, {0xe0, 0xe0, 0xe0}};

// Diagonal stripes of four opaque colours: a turn, a mirror or a shift shows.
Rgb Texel(int column, int row) { return kColours[(column + 2 * row) % 4]; }

Pixels Draw(const Placement& placement, std::optional<Color> color) {
    const auto stripes = GoldenScene::Paint("stripes", kColumns, kRows, 8, [](float x, float y) -> std::uint32_t {
        const Rgb c = Texel(static_cast<int>(x * kColumns), static_cast<int>(y * kRows));
        return static_cast<std::uint32_t>(c[0]) << 24 | c[1] << 16 | c[2] << 8 | 0xff;
    });
    return GoldenScene::Render(placement.width, placement.height, [&](Runtime& runtime, SdlFrameDrawer&) {
        if (!color) return;
        SceneObject& object = GoldenScene::AddSprite(runtime, "square", nullptr, stripes, *color, 50).Object();
        object.SetLocalPosition(placement.position);
        object.SetLocalScale(placement.scale);
    });
}

// The smallest rectangle holding every pixel that differs from `without`: {left, top, right, bottom}, inclusive.
std::array<int, 4> Covered(const Pixels& drawn, const Pixels& without, int width) {
    std::array<int, 4> box{1 << 30, 1 << 30, -1, -1};
    for (std::size_t at = 0; at < drawn.size(); at += 4) {
        if (std::equal(&drawn[at], &drawn[at] + 3, &without[at])) continue;
        const int x = static_cast<int>(at / 4) % width, y = static_cast<int>(at / 4) / width;
        box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
    }
    return box;
}

Rgb At(const Pixels& pixels, int width, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2]};
}

TEST(SdlWorldDrawerTest, ACopiedOpaqueSquarePictureLiesWhereItsTrianglesLieAndShowsThePicture) {
    const Placement placements[] = {
        {"the reference canvas", 720, 1280, {0, 0, 0}, {1, 1, 1}},
        {"a desktop window, off centre", 450, 800, {1.3f, -2.1f, 0}, {1, 1, 1}},
        {"stretched and squeezed", 450, 800, {-0.7f, 0.45f, 0}, {2.5f, 0.6f, 1}},
        {"a landscape window", 800, 450, {0.2f, 1.1f, 0}, {1.5f, 1.5f, 1}},
    };
    for (const Placement& placement : placements) {
        const Pixels without = Draw(placement, std::nullopt);
        const std::array<int, 4> copy = Covered(Draw(placement, Color(1, 1, 1, 1)), without, placement.width);
        const std::array<int, 4> triangles = Covered(Draw(placement, Color(0.999f, 1, 1, 1)), without, placement.width);
        for (int side = 0; side < 4; ++side) EXPECT_LE(std::abs(copy[side] - triangles[side]), 1) << placement.what;

        // Each screen pixel shows the picture's pixel under its centre, or, within a screen
        // pixel of a boundary, the one across it.
        const Pixels copied = Draw(placement, Color(1, 1, 1, 1));
        const float across = static_cast<float>(copy[2] - copy[0] + 1) / kColumns;
        const float down = static_cast<float>(copy[3] - copy[1] + 1) / kRows;
        int wrong = 0;
        for (int y = copy[1]; y <= copy[3]; ++y)
            for (int x = copy[0]; x <= copy[2]; ++x) {
                const float u = (x - copy[0] + 0.5f) / across, v = (y - copy[1] + 0.5f) / down;
                bool shown = false;
                for (float du : {-1.0f / across, 0.0f, 1.0f / across})
                    for (float dv : {-1.0f / down, 0.0f, 1.0f / down}) {
                        const int column = std::clamp(static_cast<int>(u + du), 0, kColumns - 1);
                        const int row = std::clamp(static_cast<int>(v + dv), 0, kRows - 1);
                        shown = shown || At(copied, placement.width, x, y) == Texel(column, row);
                    }
                wrong += !shown;
            }
        EXPECT_EQ(wrong, 0) << placement.what;
    }
}

} // namespace
} // namespace engine::test
