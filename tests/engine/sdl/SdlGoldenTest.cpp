/*
 * Compares rendered frames with stored reference images and spot-checks a few pixels by hand. The
 * first two tests take their RGBA bytes from GoldenScene::Render, one at the portrait reference
 * size and one at a landscape size. The last draws the scene through a real window and reads that
 * window's surface back, then checks it against the same letterbox reference, so both routes have
 * to agree with one image.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlVideo.h"
#include "engine/sdl/SdlWindow.h"
#include "tests/engine/golden/GoldenImage.h"
#include "tests/engine/golden/GoldenScene.h"

namespace engine::test {
namespace {

TEST(SdlGolden, TurnedAndTintedSpritesUnderATurningParentWithAParticleBurst) {
    EXPECT_TRUE(GoldenImage::Matches("world", 720, 1280, GoldenScene::Render(720, 1280)));
}

TEST(SdlGolden, ALandscapeWindowShowsTheCanvasScaledBetweenBlackBars) {
    const std::vector<std::uint8_t> pixels = GoldenScene::Render(800, 450);
    ASSERT_EQ(pixels.size(), 800u * 450 * 4);
    EXPECT_TRUE(GoldenImage::Matches("letterbox_800x450", 800, 450, pixels));
    // 1280 reference pixels fit 450 high: the canvas is 253 wide in the middle.
    auto at = [&](int x, int y) { return &pixels[(static_cast<std::size_t>(y) * 800 + x) * 4]; };
    // The three colour bytes are summed, so 0 means pure black. The canvas spans roughly x = 273
    // to 526, which leaves columns 10 and 790 in the bars.
    EXPECT_EQ(at(10, 225)[0] + at(10, 225)[1] + at(10, 225)[2], 0) << "left bar";
    EXPECT_EQ(at(790, 225)[0] + at(790, 225)[1] + at(790, 225)[2], 0) << "right bar";
    EXPECT_GT(at(400, 20)[2], 0) << "backdrop inside the canvas";
}

// The window's own software renderer, on the dummy video driver, draws the same picture, its
// turned sprites painted on the window's surface as on the canvas.
TEST(SdlGolden, ASoftwareWindowDrawsWhatTheCanvasDraws) {
    std::string error;
    auto video = SdlVideo::Start(error);
    ASSERT_TRUE(video) << error;
    SdlWindowSettings settings;
    settings.width = 800;
    settings.height = 450;
    auto window = SdlWindow::Open(settings, error);
    ASSERT_TRUE(window) << error;
    ASSERT_EQ(window->RendererName(), "software");
    SdlFrameDrawer drawer(window->Renderer(), window->SoftwareTarget());
    GoldenScene::Run(drawer);
    window->Present();
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(SDL_GetWindowSurface(window->Window()), SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_TRUE(converted) << SDL_GetError();
    ASSERT_EQ(converted->w, 800);
    // The copy below takes one unbroken run of 800 * 450 * 4 bytes, which is right only if rows
    // carry no padding.
    ASSERT_EQ(converted->pitch, 800 * 4);
    const auto* bytes = static_cast<const std::uint8_t*>(converted->pixels);
    const std::vector<std::uint8_t> pixels(bytes, bytes + 800 * 450 * 4);
    SDL_FreeSurface(converted);
    EXPECT_TRUE(GoldenImage::Matches("letterbox_800x450", 800, 450, pixels));
}

} // namespace
} // namespace engine::test
