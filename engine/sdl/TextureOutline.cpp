/*
 * Scans a texture's rows for the first and last texel with any alpha and pushes eight half-planes
 * outward until they hold them all. Of builds the outline and hangs it on the texture, where Find
 * later picks it up.
 */
#include "engine/sdl/TextureOutline.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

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
    static std::uint64_t made = 0;
    outline->made_ = ++made;
    for (int k = 0; k < kBounds; ++k) {
        const double angle = 2 * 3.14159265358979323846 * k / kBounds;
        // Starting at minus infinity lets the first shown texel set each side.
        outline->bounds_[static_cast<std::size_t>(k)] = {std::cos(angle), std::sin(angle),
                                                         -std::numeric_limits<double>::infinity()};
    }
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
        int first = 0, last = width - 1;
        while (first < width && row[first] >> 24 == 0) ++first;
        while (last > first && row[last] >> 24 == 0) --last;
        // The two end texels are enough: a convex shape holding both holds everything between
        // them.
        if (first < width) outline->Reach(first, last, y);
    }
    SDL_UnlockTexture(texture);
    // The texture gets a bare pointer, so the caller must keep the outline alive while Find may be
    // called.
    SDL_SetTextureUserData(texture, outline.get());
    return outline;
}

// The corners of the texels' squares from (first, row) to (last, row).
void TextureOutline::Reach(int first, int last, int row) {
    // Texels 2 to 5 of row 0 span x 2 to 6, so the side facing right reaches 6 and the one facing
    // left -2.
    for (Bound& bound : bounds_)
        for (const int x : {first, last + 1})
            for (const int y : {row, row + 1}) bound.most = std::max(bound.most, bound.x * x + bound.y * y);
}

const TextureOutline* TextureOutline::Find(SDL_Texture* texture) {
    return static_cast<const TextureOutline*>(SDL_GetTextureUserData(texture));
}

} // namespace engine
