#include "engine/sdl/SdlSpritePainter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlRectCopy.h"
#include "engine/sdl/SdlTextureCache.h"
#include "tests/engine/golden/GoldenScene.h"

namespace engine::test {
namespace {

using Pixels = std::vector<std::uint8_t>;

std::array<int, 4> At(const Pixels& pixels, int width, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
}

// A 40 x 40 opaque red square turned 45 degrees about the canvas point (360, 640): its
// corners in the painter's order (bottom left, bottom right, top right, top left).
std::array<Vec2, 4> Diamond() {
    const float r = 28.2843f;  // half the square's diagonal
    return {Vec2{360, 640 + r}, Vec2{360 + r, 640}, Vec2{360, 640 - r}, Vec2{360 - r, 640}};
}

std::shared_ptr<const Picture> RedSquare() {
    return GoldenScene::Paint("red", 40, 40, 100, [](float, float) -> std::uint32_t { return 0xff0000ffu; });
}

// The sprite lands where its corners say, in its texture's colours tinted and blended over
// what lies under it, and nothing of its bounding box outside it is touched.
TEST(SdlSpritePainter, PaintsATurnedSpriteTintedOverWhatLiesUnder) {
    const struct {
        SDL_Color tint;
        std::array<int, 3> centre;
    } cases[] = {
        {{255, 255, 255, 255}, {255, 0, 0}},
        {{128, 255, 255, 255}, {128, 0, 0}},
        {{255, 255, 255, 128}, {128, 0, 0}},  // half over black
    };
    for (const auto& c : cases) {
        std::string error;
        auto canvas = SdlCanvas::Create(720, 1280, error);
        ASSERT_TRUE(canvas) << error;
        SdlTextureCache textures(canvas->Renderer());
        SdlSpritePainter painter(canvas->Renderer(), canvas->Target());
        const auto picture = RedSquare();
        ASSERT_TRUE(painter.Paint(textures.Get(picture), Diamond(), c.tint));
        const Pixels pixels = canvas->ReadPixels();
        const auto centre = At(pixels, 720, 360, 640);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(centre[k], c.centre[k], 1) << "tint alpha " << int{c.tint.a};
        EXPECT_EQ(At(pixels, 720, 360, 614)[0], centre[0]) << "inside, near the top corner";
        EXPECT_EQ(At(pixels, 720, 384, 664)[0], 0) << "the bounding box's corner, outside the diamond";
        EXPECT_EQ(At(pixels, 720, 360, 672)[0], 0) << "below the bottom corner";
    }
}

// A sprite painted within its picture's outline (the transparent texels at the ends of its
// rows left out) paints the very pixels the whole box would: a drop with rows all
// transparent, turned, stretched, tinted and cut to a part, over a gradient.
TEST(SdlSpritePainter, PaintsWithinTheOutlineWhatTheWholeBoxPaints) {
    const auto drop = GoldenScene::Paint("drop", 48, 96, 100, [](float u, float v) -> std::uint32_t {
        const float dx = (u - 0.5f) * 2, dy = v * 1.3f - 0.2f;  // a narrow top, a round bottom
        if (dy < 0 || dx * dx > dy * (1.1f - dy) * 3) return 0;
        return 0xd0803000u | static_cast<std::uint32_t>(120 + 135 * v);
    });
    const auto gradient = GoldenScene::Paint("under", 64, 64, 100, [](float u, float v) -> std::uint32_t {
        return static_cast<std::uint32_t>(u * 255) << 24 | static_cast<std::uint32_t>(v * 255) << 16 | 0x4000ffu;
    });
    const struct {
        float degrees;
        Vec2 size;
        SDL_Color tint;
        std::optional<SDL_Rect> part;
    } cases[] = {{0, {48, 96}, {255, 255, 255, 255}, {}},
                 {33, {48, 96}, {255, 255, 255, 255}, {}},
                 {-100, {90, 60}, {200, 255, 120, 255}, {}},
                 {200, {48, 96}, {255, 255, 255, 140}, {}},
                 {71, {30, 50}, {255, 255, 255, 255}, SDL_Rect{5, 20, 30, 50}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        enum class Sprite { None, Outlined, WholeBox };
        const auto paint = [&](Sprite sprite) {
            std::string error;
            auto canvas = SdlCanvas::Create(450, 800, error);
            EXPECT_TRUE(canvas) << error;
            SdlTextureCache textures(canvas->Renderer());
            SdlSpritePainter painter(canvas->Renderer(), canvas->Target());
            EXPECT_TRUE(painter.Copy(textures.Get(gradient, 12), {0, 0, 720, 1280}));
            SDL_Texture* texture = textures.Get(drop);
            EXPECT_NE(SDL_GetTextureUserData(texture), nullptr) << "the cache keeps its outline";
            if (sprite == Sprite::None) return canvas->ReadPixels();
            if (sprite == Sprite::WholeBox) SDL_SetTextureUserData(texture, nullptr);
            const float turn = c.degrees * 3.14159265f / 180;
            const Vec2 across = Vec2{std::cos(turn), std::sin(turn)} * (c.size.x / 2),
                       down = Vec2{-std::sin(turn), std::cos(turn)} * (c.size.y / 2), centre{351.3f, 602.7f};
            EXPECT_TRUE(painter.Paint(texture, {centre - across + down, centre + across + down, centre + across - down,
                                                centre - across - down},
                                      c.tint, c.part ? &*c.part : nullptr));
            return canvas->ReadPixels();
        };
        const Pixels outlined = paint(Sprite::Outlined);
        EXPECT_TRUE(outlined == paint(Sprite::WholeBox));
        EXPECT_FALSE(outlined == paint(Sprite::None)) << "the sprite shows";
    }
}

// A window's surface (blue first) and a canvas (red first) are painted by their own loops
// (eight pixels at a time where the processor can, pairs, single pixels at the ends): the same
// sprites over the same backdrop come out the same colours on both, pixel for pixel.
TEST(SdlSpritePainter, PaintsTheSameInEitherChannelOrder) {
    const auto ring = GoldenScene::Paint("ring", 96, 96, 100, [](float u, float v) -> std::uint32_t {
        const float dx = u - 0.5f, dy = v - 0.5f, r = std::sqrt(dx * dx + dy * dy);
        const std::uint32_t alpha = r > 0.5f ? 0 : r > 0.45f ? static_cast<std::uint32_t>((0.5f - r) * 5100) : 255;
        return static_cast<std::uint32_t>(u * 255) << 24 | static_cast<std::uint32_t>(v * 255) << 16 | 0x6000u | alpha;
    });
    const auto sky = GoldenScene::Paint("sky", 90, 160, 100, [](float u, float v) -> std::uint32_t {
        return 0xff000000u | static_cast<std::uint32_t>(v * 255) << 16 | static_cast<std::uint32_t>(u * 255);
    });
    const SDL_Color tints[] = {{255, 255, 255, 255}, {255, 255, 255, 150}, {180, 255, 90, 255}};
    const auto paint = [&](SDL_Renderer* renderer, SdlSpritePainter& painter) {
        SdlTextureCache textures(renderer);
        EXPECT_TRUE(painter.Copy(textures.Get(sky, 4), {0, 0, 720, 1280}));
        float degrees = 7;
        for (const SDL_Color& tint : tints)
            for (const Vec2 centre : {Vec2{200.3f, 300.6f}, Vec2{500, 900.2f}, Vec2{700, 40}}) {
                const float turn = (degrees += 41) * 3.14159265f / 180;
                const Vec2 across = Vec2{std::cos(turn), std::sin(turn)} * 150.0f,
                           down = Vec2{-std::sin(turn), std::cos(turn)} * 150.0f;
                EXPECT_TRUE(painter.Paint(textures.Get(ring),
                                          {centre - across + down, centre + across + down, centre + across - down,
                                           centre - across - down},
                                          tint));
            }
    };
    // The pixels painted on a surface of the format, each as red, green, blue.
    const auto painted = [&](Uint32 format) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 450, 800, 32, format);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        EXPECT_TRUE(renderer) << SDL_GetError();
        std::vector<std::array<Uint8, 3>> colours;
        if (!renderer) return colours;
        SDL_RenderSetLogicalSize(renderer, 720, 1280);
        SdlSpritePainter painter(renderer, [&] { return surface; });
        paint(renderer, painter);
        const auto* pixels = static_cast<const Uint32*>(surface->pixels);
        for (int i = 0; i < 450 * 800; ++i) {
            colours.emplace_back();
            SDL_GetRGB(pixels[i], surface->format, &colours.back()[0], &colours.back()[1], &colours.back()[2]);
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        return colours;
    };
    const auto blueFirst = painted(SDL_PIXELFORMAT_XRGB8888), redFirst = painted(SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(blueFirst.size(), redFirst.size());
    int differing = 0, shown = 0;
    for (std::size_t i = 0; i < blueFirst.size(); ++i) {
        differing += blueFirst[i] != redFirst[i];
        shown += blueFirst[i][1] != 0;  // the sky has no green
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(shown, 10000) << "the rings show";
}

// A backdrop is scaled over the screen once and kept: each copy of it, whichever backdrop was
// copied before, wherever it lies and whatever the clip, shows what a copy scaled afresh shows.
TEST(SdlSpritePainter, AKeptBackdropShowsWhatAFreshCopyShows) {
    const auto sky = GoldenScene::Paint("sky", 90, 160, 100, [](float u, float v) -> std::uint32_t {
        return 0xff000000u | static_cast<std::uint32_t>(v * 255) << 16 | static_cast<std::uint32_t>(u * 255);
    });
    const auto dusk = GoldenScene::Paint("dusk", 60, 100, 100, [](float u, float v) -> std::uint32_t {
        return 0xff000000u | static_cast<std::uint32_t>(u * 255) << 8 | static_cast<std::uint32_t>((1 - v) * 255) << 16;
    });
    struct Output {
        std::unique_ptr<SdlCanvas> canvas;
        std::unique_ptr<SdlTextureCache> textures;
        std::unique_ptr<SdlSpritePainter> painter;
        Output() {
            std::string error;
            canvas = SdlCanvas::Create(450, 800, error);
            EXPECT_TRUE(canvas) << error;
            textures = std::make_unique<SdlTextureCache>(canvas->Renderer());
            painter = std::make_unique<SdlSpritePainter>(canvas->Renderer(), canvas->Target());
        }
    };
    Output kept;
    const SDL_Rect clip{100, 250, 200, 125};
    const struct {
        const std::shared_ptr<const Picture>& picture;
        SDL_FRect place;
        const SDL_Rect* clip;
    } copies[] = {{sky, {0, 0, 720, 1280}, nullptr},   {dusk, {0, 0, 720, 1280}, nullptr},
                  {sky, {0, 0, 720, 1280}, &clip},     {sky, {-40, -10, 800, 1300}, nullptr},
                  {sky, {-40, -10, 800, 1300}, &clip}, {sky, {0, 0, 720, 1280}, nullptr}};
    for (const auto& copy : copies) {
        SCOPED_TRACE(copy.picture->name + (copy.clip ? " clipped" : ""));
        const Pixels before = kept.canvas->ReadPixels();
        kept.painter->SetClip(copy.clip);
        ASSERT_TRUE(kept.painter->Copy(kept.textures->Get(copy.picture, 4), copy.place));
        Output fresh;  // scaled straight onto its output: without an outline it is no kept backdrop
        SDL_Texture* texture = fresh.textures->Get(copy.picture, 4);
        SDL_SetTextureUserData(texture, nullptr);
        ASSERT_TRUE(fresh.painter->Copy(texture, copy.place));
        const Pixels whole = fresh.canvas->ReadPixels(), shown = kept.canvas->ReadPixels();
        int differing = 0;
        for (int y = 0; y < 800; ++y)
            for (int x = 0; x < 450; ++x) {
                const bool inside =
                    !copy.clip || (x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h);
                differing += At(shown, 450, x, y) != At(inside ? whole : before, 450, x, y);
            }
        EXPECT_EQ(differing, 0) << "pixels unlike a fresh copy inside the clip, or touched outside it";
    }
}

// An unscaled copy painted by the painter shows, pixel for pixel, what SDL's blit of it shows:
// on a window's surface (its alpha unused, or kept) and on a canvas with red first, tinted or
// not, of a part or all of a picture whose texels run from transparent to opaque, wherever it
// lies on a scaled or letterboxed output, its edges off the canvas too.
TEST(SdlSpritePainter, BlitsWhatSdlBlits) {
    const auto picture = GoldenScene::Paint("speckled", 37, 23, 100, [](float u, float v) -> std::uint32_t {
        const auto bits = static_cast<std::uint32_t>(u * 9173 + v * 7919) * 2654435761u;
        const std::uint32_t alpha = (bits >> 24) % 4 == 0 ? 0 : (bits >> 24) % 4 == 1 ? 255 : bits >> 24;
        return (bits & 0xffffff00u) | alpha;  // red, green, blue, alpha
    });
    const SDL_Color tints[] = {{255, 255, 255, 255}, {200, 255, 120, 255}, {255, 255, 255, 140}, {10, 14, 26, 115}};
    const SDL_FPoint corners[] = {{100.3f, 200.7f}, {-20, 1270}};
    const SDL_FRect parts[] = {{0, 0, 1, 1}, {5 / 37.0f, 3 / 23.0f, 20 / 37.0f, 17 / 23.0f}};
    const struct {
        Uint32 format;
        int width, height;
    } outputs[] = {{SDL_PIXELFORMAT_XRGB8888, 450, 800}, {SDL_PIXELFORMAT_ARGB8888, 800, 450},
                   {SDL_PIXELFORMAT_RGBA32, 450, 800}};
    for (const auto& output : outputs) {
        SCOPED_TRACE(SDL_GetPixelFormatName(output.format));
        // The same picture copied onto two outputs alike, by SDL's blit and by the painter.
        struct Side {
            SDL_Surface* surface;
            SDL_Renderer* renderer;
            std::unique_ptr<SdlTextureCache> textures;
        };
        const auto open = [&] {
            Side side{SDL_CreateRGBSurfaceWithFormat(0, output.width, output.height, 32, output.format), nullptr, nullptr};
            side.renderer = SDL_CreateSoftwareRenderer(side.surface);
            SDL_RenderSetLogicalSize(side.renderer, 720, 1280);
            auto* pixels = static_cast<std::uint32_t*>(side.surface->pixels);
            for (int i = 0; i < output.width * output.height; ++i) pixels[i] = static_cast<std::uint32_t>(i) * 2246822519u;
            side.textures = std::make_unique<SdlTextureCache>(side.renderer);
            return side;
        };
        Side sdl = open(), painted = open();
        ASSERT_TRUE(sdl.renderer && painted.renderer) << SDL_GetError();
        SdlSpritePainter painter(painted.renderer, [&] { return painted.surface; });
        SDL_Texture* texture = painted.textures->Get(picture);
        int width = 0, height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        float scale = 1;
        SDL_RenderGetScale(painted.renderer, &scale, nullptr);
        for (const SDL_Color& tint : tints)
            for (const SDL_FPoint& corner : corners)
                for (const SDL_FRect& part : parts) {
                    const SDL_FRect place{corner.x, corner.y, std::round(width * part.w) / scale,
                                          std::round(height * part.h) / scale};
                    ASSERT_TRUE(SdlRectCopy::Copy(sdl.renderer, sdl.textures->Get(picture), part, place, tint));
                    ASSERT_TRUE(SdlRectCopy::Copy(painted.renderer, texture, part, place, tint, &painter));
                }
        SDL_RenderFlush(sdl.renderer);
        SDL_RenderFlush(painted.renderer);
        const auto* expected = static_cast<const std::uint32_t*>(sdl.surface->pixels);
        const auto* shown = static_cast<const std::uint32_t*>(painted.surface->pixels);
        int differing = 0, copied = 0;
        for (int i = 0; i < output.width * output.height; ++i) {
            differing += expected[i] != shown[i];
            copied += expected[i] != static_cast<std::uint32_t>(i) * 2246822519u;
        }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(copied, 100) << "the copies show";
        for (Side* side : {&sdl, &painted}) {
            side->textures.reset();
            SDL_DestroyRenderer(side->renderer);
            SDL_FreeSurface(side->surface);
        }
    }
}

// A cover blends its colour at its alpha over the output pixels the renderer's own fill of
// the rect would cover, in the letterbox's canvas only.
TEST(SdlSpritePainter, BlendsACoverOverTheOutputPixelsOfItsRect) {
    std::string error;
    auto canvas = SdlCanvas::Create(800, 450, error);  // the canvas is 253 wide from x = 273
    ASSERT_TRUE(canvas) << error;
    SdlSpritePainter painter(canvas->Renderer(), canvas->Target());
    ASSERT_TRUE(painter.Blend({-100, 100, 2000, 300}, {40, 200, 120, 128}));
    const Pixels covered = canvas->ReadPixels();
    EXPECT_EQ(At(covered, 800, 400, 100), (std::array<int, 4>{20, 100, 60, 255}));
    EXPECT_EQ(At(covered, 800, 273, 50), (std::array<int, 4>{20, 100, 60, 255})) << "the canvas's left edge";
    EXPECT_EQ(At(covered, 800, 272, 100), (std::array<int, 4>{0, 0, 0, 255})) << "the bar";
    EXPECT_EQ(At(covered, 800, 400, 10), (std::array<int, 4>{0, 0, 0, 255})) << "above the rect";
    SDL_SetRenderDrawColor(canvas->Renderer(), 255, 255, 255, 255);
    const SDL_FRect rect{-100, 100, 2000, 300};
    SDL_RenderFillRectF(canvas->Renderer(), &rect);
    const Pixels filled = canvas->ReadPixels();
    for (std::size_t i = 0; i < filled.size(); i += 4)
        ASSERT_EQ(filled[i] == 255, covered[i] == 20)
            << "pixel " << i / 4 << ": the fill and the cover differ in extent";
}

// Textures it cannot read (an accelerated renderer's, or static ones) are left to the caller.
TEST(SdlSpritePainter, DeclinesATextureItCannotRead) {
    std::string error;
    auto canvas = SdlCanvas::Create(720, 1280, error);
    ASSERT_TRUE(canvas) << error;
    SDL_Texture* fixed =
        SDL_CreateTexture(canvas->Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 40, 40);
    SdlSpritePainter painter(canvas->Renderer(), canvas->Target());
    EXPECT_FALSE(painter.Paint(fixed, Diamond(), {255, 255, 255, 255}));
    SdlSpritePainter nowhere(canvas->Renderer(), {});
    EXPECT_FALSE(nowhere.Usable());
    SDL_DestroyTexture(fixed);
}

// The golden scene (turned, stretched, see-through and tinted sprites under a turning parent,
// and particles) painted and drawn as SDL's triangles differs only along edges, where the
// two rasterisers may round a pixel each way, at the reference size, a window's, a
// letterboxed one (whose bars stay black) and a tall one.
TEST(SdlSpritePainter, PaintsWhatSdlsTrianglesDraw) {
    const struct { int width, height; } sizes[] = {{720, 1280}, {450, 800}, {800, 450}, {300, 1000}};
    for (const auto& size : sizes) {
        const Pixels painted = GoldenScene::Render(size.width, size.height, {}, true);
        const Pixels triangles = GoldenScene::Render(size.width, size.height, {}, false);
        ASSERT_EQ(painted.size(), triangles.size());
        std::size_t differing = 0, changed = 0;
        for (std::size_t i = 0; i < painted.size(); i += 4) {
            int most = 0;
            for (int k = 0; k < 3; ++k) most = std::max(most, std::abs(int{painted[i + k]} - int{triangles[i + k]}));
            differing += most > 24;
            changed += most > 0;
        }
        const double pixels = static_cast<double>(size.width) * size.height;
        EXPECT_LE(differing / pixels, 0.012) << size.width << " x " << size.height;
        EXPECT_GT(changed, 0u) << "the painter drew nothing of its own at " << size.width << " x " << size.height;
    }
    const Pixels letterboxed = GoldenScene::Render(800, 450);
    for (int y = 0; y < 450; y += 7)
        for (int x : {0, 100, 270, 530, 700, 799})
            EXPECT_EQ(At(letterboxed, 800, x, y), (std::array<int, 4>{0, 0, 0, 255}));
}

} // namespace
} // namespace engine::test
