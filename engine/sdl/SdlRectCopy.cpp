/*
 * Works out the part's rect in whole texels, tests both sides of the place against it, then lets
 * the painter try before falling back to SDL's own copy.
 */
#include "engine/sdl/SdlRectCopy.h"

#include <cmath>

namespace engine {
namespace {

// The place's extent along one axis, snapped to `pixels` output pixels; false when it is not
// within one of them.
bool Snap(float& extent, float scale, int pixels) {
    if (std::fabs(extent * scale - static_cast<float>(pixels)) > 1) return false;
    // At scale 1.5 and 64 pixels, an extent of 42.4 would scale to 63.6 and truncate to 63; it
    // becomes 43, which scales to 64.5 and truncates to 64.
    extent = (static_cast<float>(pixels) + 0.5f) / scale;
    return true;
}

} // namespace

bool SdlRectCopy::Copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& part, SDL_FRect place,
                       SDL_Color tint, SdlSpritePainter* painter) {
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const int left = static_cast<int>(std::lround(part.x * static_cast<float>(width)));
    const int top = static_cast<int>(std::lround(part.y * static_cast<float>(height)));
    // Rounding both edges, not the size, makes neighbouring parts meet on the same texel.
    const SDL_Rect source{left, top,
                          static_cast<int>(std::lround((part.x + part.w) * static_cast<float>(width))) - left,
                          static_cast<int>(std::lround((part.y + part.h) * static_cast<float>(height))) - top};
    // An empty part counts as done, so the caller does not draw it scaled instead.
    if (source.w <= 0 || source.h <= 0) return true;
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    if (!Snap(place.w, scaleX, source.w) || !Snap(place.h, scaleY, source.h)) return false;
    if (painter && painter->Blit(texture, source, place, tint)) return true;
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyF(renderer, texture, &source, &place);
    return true;
}

} // namespace engine
