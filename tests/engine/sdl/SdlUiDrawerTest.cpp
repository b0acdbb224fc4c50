#include "engine/sdl/SdlUiDrawer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/ScreenSize.h"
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
// Too low to hold two corners: they are squeezed to half its height each.
constexpr PixelRect kLow{100, 400, 300, 21};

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
        const Vec2 screen = ScreenSize::Current();
        UiTestScene::Element("black", root, {0, 0, screen.x, screen.y}).AddComponent<UiImage>().SetColor(Color(0, 0, 0, 1));
        for (const PixelRect& rect : {kRect, kLow}) {
            UiImage& image = UiTestScene::Element("sliced", root, rect).AddComponent<UiImage>();
            image.SetPicture(picture);
            image.SetColor(Color(1, 1, 1, 0.5f));
            image.SetBorder(kBorder);
        }
    });
    scene.Frame();
    ui->JoinFrame(frame, scene.runtime);
    frame.Draw(scene.runtime);
    return canvas->ReadPixels();
}

// A window of that many pixels, or a phone's page that grows the screen to its aspect.
struct Window {
    const char* name;
    int width, height;
    bool grows;
};
void PrintTo(const Window& w, std::ostream* out) { *out << w.name; }

class SlicedImage : public testing::TestWithParam<Window> {
protected:
    void SetUp() override {
        if (GetParam().grows) ScreenSize::ExpandTo(GetParam().width, GetParam().height);
    }
    void TearDown() override { ScreenSize::UseReference(); }
};

// The corners keep their size (the border, however large the rect), the edges and the middle
// fill the rest, and the nine parts meet without a gap (black would show) or an overlap (a
// part blended twice), painted or as triangles. Every colour of the picture is one full
// channel, so a pixel covered once at half alpha has channels summing to half of 255,
// whatever texels were shrunk into it; a gap sums to 0, an overlap to three quarters.
TEST_P(SlicedImage, KeepsItsCornersAtTheirSizeAndItsPartsMeetWithoutASeam) {
    const Window& window = GetParam();
    const Rgb corner{0, 0, 128}, edge{128, 0, 0}, middle{0, 128, 0};
    for (const bool painted : {true, false}) {
        const std::vector<std::uint8_t> pixels = DrawSliced(window.width, window.height, painted);
        ASSERT_FALSE(pixels.empty());
        const float density = static_cast<float>(window.width) / ScreenSize::Current().x;
        const auto pixel = [&](int x, int y) {
            const std::size_t i = (static_cast<std::size_t>(y) * window.width + static_cast<std::size_t>(x)) * 4;
            return Rgb{pixels[i], pixels[i + 1], pixels[i + 2]};
        };
        const auto at = [&](float x, float y) {  // reference pixels
            return pixel(static_cast<int>(x * density), static_cast<int>(y * density));
        };
        const auto near = [](const Rgb& a, const Rgb& b) {
            for (int k = 0; k < 3; ++k)
                if (std::abs(a[k] - b[k]) > 2) return false;
            return true;
        };
        const std::string what = painted ? "painted" : "as triangles";
        EXPECT_TRUE(near(at(kRect.x + 12, kRect.y + 12), corner)) << what;
        EXPECT_TRUE(near(at(kRect.x + 20, kRect.y + 12), edge)) << what << ": the corner ends at the border";
        EXPECT_TRUE(near(at(kRect.x + 12, kRect.y + 20), edge)) << what << ": the corner ends at the border";
        EXPECT_TRUE(near(at(kRect.x + kRect.width - 12, kRect.y + kRect.height - 12), corner)) << what;
        EXPECT_TRUE(near(at(kRect.x + kRect.width - 20, kRect.y + kRect.height - 12), edge)) << what;
        EXPECT_TRUE(near(at(kRect.x + 150, kRect.y + 75), middle)) << what;
        // Every output pixel wholly inside either rect.
        for (const PixelRect& rect : {kRect, kLow}) {
            int seams = 0, first = -1;
            const int left = static_cast<int>(std::ceil(rect.x * density)), top = static_cast<int>(std::ceil(rect.y * density));
            const int right = static_cast<int>((rect.x + rect.width) * density);
            const int bottom = static_cast<int>((rect.y + rect.height) * density);
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x) {
                    const Rgb c = pixel(x, y);
                    if (std::abs(c[0] + c[1] + c[2] - 128) <= 3) continue;
                    if (seams++ == 0) first = x;
                }
            EXPECT_EQ(seams, 0) << what << " at y " << rect.y << ", the first in column " << first;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, SlicedImage,
                         testing::Values(Window{"Small360x640", 360, 640, false}, Window{"Phone450x800", 450, 800, false},
                                         Window{"Reference720x1280", 720, 1280, false},
                                         Window{"Tall390x844", 390, 844, true}, Window{"Desktop390x694", 390, 694, false},
                                         Window{"Phone375x667", 375, 667, false}),
                         [](const testing::TestParamInfo<Window>& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine::test
