#include "engine/sdl/SdlSolidColours.h"

#include <algorithm>
#include <vector>

namespace engine {

SdlSolidColours::~SdlSolidColours() {
    for (auto& [rgb, tile] : tiles_) SDL_DestroyTexture(tile);
}

// The renderer scales a copy's place to output pixels and truncates it. Each tile's place
// is given half a pixel past the output pixel it must start on (and its size half a pixel
// over), so it lands exactly there at exactly the tile's size: the copies are 1:1 and meet
// without a gap or an overlap, covering the output pixels the whole rect would.
bool SdlSolidColours::Blend(const SDL_FRect& place, Uint8 r, Uint8 g, Uint8 b, Uint8 alpha) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    const int left = static_cast<int>(place.x * sx), top = static_cast<int>(place.y * sy);
    const int width = static_cast<int>(place.w * sx), height = static_cast<int>(place.h * sy);
    if (width <= 0 || height <= 0) return true;
    SDL_Texture* tile = For(Uint32{r} << 16 | Uint32{g} << 8 | b);
    if (!tile) return false;
    SDL_SetTextureAlphaMod(tile, alpha);
    for (int y = 0; y < height; y += kTileHeight)
        for (int x = 0; x < width; x += kTileWidth) {
            const int w = std::min(kTileWidth, width - x), h = std::min(kTileHeight, height - y);
            const SDL_Rect source{0, 0, w, h};
            const SDL_FRect part{(left + x + 0.5f) / sx, (top + y + 0.5f) / sy, (w + 0.5f) / sx, (h + 0.5f) / sy};
            SDL_RenderCopyF(renderer_, tile, &source, &part);
        }
    return true;
}

SDL_Texture* SdlSolidColours::For(Uint32 rgb) {
    if (auto found = tiles_.find(rgb); found != tiles_.end()) return found->second;
    SDL_Texture* tile =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, kTileWidth, kTileHeight);
    if (!tile) return nullptr;
    const std::vector<Uint32> pixels(static_cast<std::size_t>(kTileWidth * kTileHeight), 0xff000000u | rgb);
    SDL_UpdateTexture(tile, nullptr, pixels.data(), kTileWidth * 4);
    SDL_SetTextureBlendMode(tile, SDL_BLENDMODE_BLEND);
    tiles_[rgb] = tile;
    return tile;
}

} // namespace engine
