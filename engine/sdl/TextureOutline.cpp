#include "engine/sdl/TextureOutline.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<TextureOutline> TextureOutline::Of(SDL_Texture* texture) {
    Uint32 format = 0;
    int access = 0, width = 0, height = 0;
    if (SDL_QueryTexture(texture, &format, &access, &width, &height) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING)
        return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return nullptr;
    auto outline = std::make_unique<TextureOutline>();
    outline->rows_.reserve(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
        int first = 0, last = width - 1;
        while (first < width && row[first] >> 24 == 0) ++first;
        while (last > first && row[last] >> 24 == 0) --last;
        outline->rows_.push_back(first < width ? Row{first, last} : Row{1, 0});
    }
    SDL_UnlockTexture(texture);
    SDL_SetTextureUserData(texture, outline.get());
    return outline;
}

const TextureOutline* TextureOutline::Find(SDL_Texture* texture) {
    return static_cast<const TextureOutline*>(SDL_GetTextureUserData(texture));
}

} // namespace engine
