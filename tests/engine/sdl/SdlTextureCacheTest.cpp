#include "engine/sdl/SdlTextureCache.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/render/PictureLibrary.h"
#include "engine/sdl/SdlCanvas.h"

namespace engine {
namespace {

// A 4 x 4 picture of the library, opaque, each pixel its own shade.
void RegisterTile() {
    PictureLibrary::Register({"tile"}, [] {
        Picture tile;
        tile.name = "tile";
        tile.width = tile.height = 4;
        for (int i = 0; i < 16; ++i) tile.rgba.insert(tile.rgba.end(), {std::uint8_t(i * 16), 40, 200, 255});
        return std::vector<Picture>{tile};
    }, false);
}

std::vector<std::uint8_t> Copied(const std::shared_ptr<const Picture>& picture) {
    std::string error;
    auto canvas = SdlCanvas::Create(4, 4, error);
    EXPECT_NE(canvas, nullptr) << error;
    SdlTextureCache textures(canvas->Renderer());
    SDL_RenderSetLogicalSize(canvas->Renderer(), 4, 4);
    EXPECT_TRUE(textures.Opaque(picture.get()) == false) << "not known before it is made";
    SDL_RenderCopy(canvas->Renderer(), textures.Get(picture), nullptr, nullptr);
    EXPECT_TRUE(textures.Opaque(picture.get()));
    return canvas->ReadPixels();
}

// Once uploaded, the library's picture holds no pixels; a second renderer's texture is the
// same picture, made again.
TEST(SdlTextureCache, UploadedPixelsAreLetGoAndMadeAgainForAnotherRenderer) {
    EngineContext::Reset();
    RegisterTile();
    const auto tile = PictureLibrary::Find("tile");
    const std::vector<std::uint8_t> pixels = PictureLibrary::Pixels(*tile);
    ASSERT_EQ(pixels.size(), 64u);
    const std::vector<std::uint8_t> first = Copied(tile);
    EXPECT_EQ(first, pixels);
    EXPECT_TRUE(tile->rgba.empty());
    EXPECT_EQ(Copied(tile), pixels);
    EngineContext::Reset();
}

std::shared_ptr<const Picture> Plain(const char* name, int size) {
    auto picture = std::make_shared<Picture>();
    picture->name = name;
    picture->width = picture->height = size;
    picture->rgba.assign(static_cast<std::size_t>(size) * size * 4, 200);
    return picture;
}

std::array<int, 2> SizeOf(SDL_Texture* texture) {
    std::array<int, 2> size{0, 0};
    SDL_QueryTexture(texture, nullptr, nullptr, &size[0], &size[1]);
    return size;
}

// A 450 x 800 output shows the reference at 0.625 of its pixels: a 16-pixel picture is held
// in 10 (in 5 where drawn at half its size), one drawn three times as large keeps all 16 (four times the density, at most the
// picture's own), and once the output's density changes (a resize) the next frame makes
// textures again at the new one.
TEST(SdlTextureCache, TexturesHoldPicturesAtTheOutputsDensity) {
    std::string error;
    auto canvas = SdlCanvas::Create(450, 800, error);
    ASSERT_NE(canvas, nullptr) << error;
    SdlTextureCache textures(canvas->Renderer());
    const auto small = Plain("small", 16), large = Plain("large", 16), half = Plain("half", 16);
    EXPECT_EQ(SizeOf(textures.Get(small)), (std::array<int, 2>{10, 10}));
    EXPECT_EQ(SizeOf(textures.Get(half, 0.5f)), (std::array<int, 2>{5, 5})) << "drawn at half its size";
    EXPECT_EQ(SizeOf(textures.Get(large, 3)), (std::array<int, 2>{16, 16}));
    EXPECT_EQ(SizeOf(textures.Get(large)), (std::array<int, 2>{16, 16})) << "kept at the largest scale asked for";
    SDL_RenderSetLogicalSize(canvas->Renderer(), 900, 1600);
    textures.BeginFrame();
    EXPECT_EQ(SizeOf(textures.Get(small)), (std::array<int, 2>{8, 8}));
    EXPECT_FALSE(textures.Stale());
}

// A texture not asked for in kIdleFrames frames goes; asked for again, it is made again from
// its group, and the group's others that went with it take their pixels back from that one
// remake. One asked for every frame stays.
TEST(SdlTextureCache, TexturesNotAskedForGoAndComeBackWithTheirGroupMadeOnce) {
    EngineContext::Reset();
    int made = 0;
    PictureLibrary::Register({"a", "b", "kept"}, [&made] {
        ++made;
        std::vector<Picture> pictures;
        for (const char* name : {"a", "b", "kept"}) {
            pictures.push_back(*Plain(name, 4));
            std::fill(pictures.back().rgba.begin(), pictures.back().rgba.end(), 255);
        }
        return pictures;
    }, false);
    std::string error;
    auto canvas = SdlCanvas::Create(4, 4, error);
    ASSERT_NE(canvas, nullptr) << error;
    SdlTextureCache textures(canvas->Renderer());
    const auto a = PictureLibrary::Find("a"), b = PictureLibrary::Find("b"), kept = PictureLibrary::Find("kept");
    textures.BeginFrame();
    ASSERT_NE(textures.Get(a), nullptr);
    ASSERT_NE(textures.Get(b), nullptr);
    SDL_Texture* const keptTexture = textures.Get(kept);
    for (std::uint64_t frame = 0; frame < SdlTextureCache::kIdleFrames; ++frame) {
        textures.BeginFrame();
        EXPECT_EQ(textures.Get(kept), keptTexture);
    }
    EXPECT_TRUE(textures.Opaque(a.get())) << "still held after kIdleFrames frames";
    textures.BeginFrame();
    EXPECT_EQ(textures.Get(kept), keptTexture);
    EXPECT_FALSE(textures.Opaque(a.get()));
    EXPECT_FALSE(textures.Opaque(b.get()));
    const int madeBefore = made;
    ASSERT_NE(textures.Get(a), nullptr);
    EXPECT_FALSE(b->rgba.empty()) << "taken back with a's";
    EXPECT_TRUE(kept->rgba.empty()) << "its texture holds them";
    ASSERT_NE(textures.Get(b), nullptr);
    EXPECT_EQ(made, madeBefore + 1);
    EXPECT_TRUE(textures.Opaque(b.get()));
    EngineContext::Reset();
}

} // namespace
} // namespace engine
