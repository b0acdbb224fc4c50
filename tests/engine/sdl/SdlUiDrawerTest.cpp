#include "engine/sdl/SdlUiDrawer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlFrameDrawer.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/golden/GoldenScene.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::test {
namespace {

using Rgb = std::array<int, 3>;

// A 48-pixel picture sliced with a border of 16: blue corners, red edges, a green middle.
constexpr int kPicture = 48;
constexpr float kBorder = 16;
constexpr PixelRect kRect{100, 200, 300, 150};

std::shared_ptr<const Picture> Marked() {
    return GoldenScene::Paint("marked", kPicture, kPicture, 1, [](float u, float v) -> std::uint32_t {
        const int inBorder = (u * kPicture < kBorder || u * kPicture > kPicture - kBorder) +
                             (v * kPicture < kBorder || v * kPicture > kPicture - kBorder);
        return inBorder == 2 ? 0x0000ffffu : inBorder == 1 ? 0xff0000ffu : 0x00ff00ffu;
    });
}

// The rect drawn sliced at half alpha over black on a canvas of the given size, painted as on
// a window or left to SDL's triangles; answers the canvas's RGBA pixels.
std::vector<std::uint8_t> DrawSliced(int width, int height, bool painted) {
    std::string error;
    auto canvas = SdlCanvas::Create(width, height, error);
    EXPECT_NE(canvas, nullptr) << error;
    if (!canvas) return {};
    SdlFrameDrawer frame(canvas->Renderer(), painted ? canvas->Target() : SdlSpritePainter::Target{});
    auto ui = SdlUiDrawer::Open(canvas->Renderer(), frame.Textures(), SdlTextCache::FontFiles::DejaVu(), &error);
    EXPECT_NE(ui, nullptr) << error;
    if (!ui) return {};
    UiTestScene scene;
    const auto picture = Marked();
    scene.Build([&] {
        SceneObject& root = UiTestScene::Canvas("canvas");
        UiTestScene::Element("black", root, {0, 0, 720, 1280}).AddComponent<UiImage>().SetColor(Color(0, 0, 0, 1));
        UiImage& image = UiTestScene::Element("sliced", root, kRect).AddComponent<UiImage>();
        image.SetPicture(picture);
        image.SetColor(Color(1, 1, 1, 0.5f));
        image.SetBorder(kBorder);
    });
    scene.Frame();
    ui->JoinFrame(frame, scene.runtime);
    frame.Draw(scene.runtime);
    return canvas->ReadPixels();
}

// The corners keep their size (the border, however large the rect), the edges and the middle
// fill the rest, and the nine parts meet without a gap (black would show) or an overlap (a
// part blended twice), at the reference size and a window's, painted or as triangles.
TEST(SdlUiDrawerTest, ASlicedImageKeepsItsCornersAtTheirSizeAndItsPartsMeetWithoutASeam) {
    const struct {
        int width, height;
    } sizes[] = {{720, 1280}, {450, 800}};
    const Rgb corner{0, 0, 128}, edge{128, 0, 0}, middle{0, 128, 0};
    for (const auto& size : sizes)
        for (const bool painted : {true, false}) {
            const std::vector<std::uint8_t> pixels = DrawSliced(size.width, size.height, painted);
            ASSERT_FALSE(pixels.empty());
            const float density = static_cast<float>(size.width) / 720;
            const auto at = [&](float x, float y) {  // reference pixels
                const std::size_t i = (static_cast<std::size_t>(y * density) * size.width +
                                       static_cast<std::size_t>(x * density)) * 4;
                return Rgb{pixels[i], pixels[i + 1], pixels[i + 2]};
            };
            const auto near = [](const Rgb& a, const Rgb& b) {
                for (int k = 0; k < 3; ++k)
                    if (std::abs(a[k] - b[k]) > 2) return false;
                return true;
            };
            const std::string what = std::to_string(size.width) + (painted ? " painted" : " as triangles");
            EXPECT_TRUE(near(at(kRect.x + 12, kRect.y + 12), corner)) << what;
            EXPECT_TRUE(near(at(kRect.x + 20, kRect.y + 12), edge)) << what << ": the corner ends at the border";
            EXPECT_TRUE(near(at(kRect.x + kRect.width - 12, kRect.y + kRect.height - 12), corner)) << what;
            EXPECT_TRUE(near(at(kRect.x + 150, kRect.y + 75), middle)) << what;
            int seams = 0;
            for (float y = kRect.y + 2; y < kRect.y + kRect.height - 2; y += 1 / density)
                for (float x = kRect.x + 2; x < kRect.x + kRect.width - 2; x += 1 / density) {
                    const Rgb c = at(x, y);
                    seams += !near(c, corner) && !near(c, edge) && !near(c, middle);
                }
            EXPECT_EQ(seams, 0) << what;
        }
}

} // namespace
} // namespace engine::test
