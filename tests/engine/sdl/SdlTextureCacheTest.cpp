#include "engine/sdl/SdlTextureCache.h"

#include <gtest/gtest.h>

#include <SDL.h>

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
    const std::vector<std::uint8_t> pixels = tile->rgba;
    const std::vector<std::uint8_t> first = Copied(tile);
    EXPECT_EQ(first, pixels);
    EXPECT_TRUE(tile->rgba.empty());
    EXPECT_EQ(Copied(tile), pixels);
    EngineContext::Reset();
}

} // namespace
} // namespace engine
