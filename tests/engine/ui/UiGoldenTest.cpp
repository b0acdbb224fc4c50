/*
 * Draws a small fixed UI with the SDL drawer and compares the pixels with a stored golden image.
 * BuildFixture covers the main drawing paths in one picture: plain and textured images, horizontal
 * and radial fills, a button, a faded group and text in several sizes and alignments. The test
 * opens a canvas, a texture cache and a drawer, builds the scene, draws it once and hands the
 * pixels to GoldenImage. A change to the fixture changes the expected picture as well.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlTextureCache.h"
#include "engine/sdl/SdlUiDrawer.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "tests/engine/golden/GoldenImage.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

using test::GoldenImage;
using test::UiTestScene;

// Font rasterisers differ a little between versions: a pixel counts as changed only past
// this much in some channel, and a few changed pixels are allowed.
constexpr int kChannelTolerance = 16;
// Of the 720 * 1280 = 921600 pixels this lets about 460 differ.
constexpr double kChangedShare = 0.0005;
constexpr int kWidth = 720, kHeight = 1280;

// A horizontal gradient from red to yellow with a darker band every 16 pixels.
std::shared_ptr<const Picture> Stripes() {
    auto picture = std::make_shared<Picture>();
    picture->name = "stripes";
    picture->width = 128;
    picture->height = 32;
    for (int y = 0; y < picture->height; ++y)
        for (int x = 0; x < picture->width; ++x) {
            // Odd 16-pixel columns get the lower red of 180. With green rising by 2 per column, up
            // to 254 at x = 127, a shifted or stretched picture is easy to tell from a cropped
            // one.
            const bool band = (x / 16) % 2 == 1;
            picture->rgba.insert(picture->rgba.end(), {static_cast<std::uint8_t>(band ? 180 : 255),
                                                       static_cast<std::uint8_t>(x * 2), 40, 255});
        }
    return picture;
}

// The text also serves as the element's name, and rect is relative to the parent.
UiText& Label(SceneObject& parent, PixelRect rect, const char* text, int size, bool bold, UiAlign align) {
    UiText& label = UiTestScene::Element(text, parent, rect).AddComponent<UiText>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetBold(bold);
    label.SetAlignment(align);
    return label;
}

void BuildFixture() {
    SceneObject& canvas = UiTestScene::Canvas("canvas");
    UiTestScene::Element("backdrop", canvas, {0, 0, 720, 1280}).AddComponent<UiImage>().SetColor(Color::Hex(0x1b2838));
    Label(canvas, {0, 120, 720, 100}, "RIMSHOT", 72, true, UiAlign::Top);

    UiImage& bar = UiTestScene::Element("bar", canvas, {160, 400, 400, 80}).AddComponent<UiImage>();
    bar.SetPicture(Stripes());
    // 0.3 of the 400-pixel bar is 120 pixels, showing about the first 38 of the picture's 128
    // columns. Squeezing the whole picture in would show more bands.
    bar.SetFillAmount(0.3f);
    UiImage& clock = UiTestScene::Element("clock", canvas, {260, 560, 200, 200}).AddComponent<UiImage>();
    clock.SetColor(Color::Hex(0x3cb371));
    clock.SetFillMethod(UiImage::FillMethod::Radial);
    clock.SetFillAmount(0.3f);

    SceneObject& play = UiTestScene::Element("play", canvas, {210, 900, 300, 110});
    play.AddComponent<UiImage>().SetColor(Color::Hex(0x2e86de));
    play.AddComponent<UiButton>();
    Label(play, {0, 0, 300, 110}, "PLAY", 48, true, UiAlign::Centre);

    SceneObject& footer = UiTestScene::Element("footer", canvas, {40, 1150, 640, 60});
    // The alpha sits on the group, not on the label, so the picture also depends on group alpha
    // reaching the text.
    footer.AddComponent<UiGroup>().SetAlpha(0.5f);
    Label(footer, {0, 0, 640, 60}, "HIGHEST STATE: 7", 32, false, UiAlign::Left);
}

TEST(UiGoldenTest, ASmallUiDrawnByTheSoftwareRendererMatchesItsGoldenImage) {
    std::string error;
    auto canvas = SdlCanvas::Create(kWidth, kHeight, error);
    ASSERT_NE(canvas, nullptr) << error;
    SDL_Renderer* renderer = canvas->Renderer();
    // The cache and the drawer use the canvas's renderer, so they are declared after the canvas
    // and destroyed before it.
    SdlTextureCache pictures(renderer);
    auto drawer = SdlUiDrawer::Open(renderer, pictures, SdlTextCache::FontFiles::DejaVu(), &error);
    ASSERT_NE(drawer, nullptr) << error;
    UiTestScene scene;
    scene.Build(BuildFixture);
    scene.Frame();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    drawer->Draw(scene.runtime);
    // SDL may still be holding draw calls in a batch; they have to run before the pixels are read.
    SDL_RenderFlush(renderer);
    const std::vector<std::uint8_t> actual = canvas->ReadPixels();

    EXPECT_TRUE(GoldenImage::Matches("ui_fixture", kWidth, kHeight, actual, kChannelTolerance, kChangedShare));
}

} // namespace
} // namespace engine
