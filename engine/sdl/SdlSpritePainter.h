#pragma once
#include <SDL.h>

#include <array>
#include <functional>

#include "engine/core/Vec2.h"

namespace engine {

// Paints turned sprites straight onto the surface SDL's software renderer draws on, for
// that renderer only (an accelerated one draws triangles itself, and better). SDL's own
// triangle rasteriser solves each pixel's place in the triangle with divisions and blends
// through its generic per-pixel path; here each row of a sprite is one span found once, its
// pixels stepped through the texture in fixed point (nearest texel, as SDL samples) and
// blended two channels at a time. A sprite is a parallelogram (the camera is affine), so
// turned, mirrored and stretched sprites alike.
//
// The texture must be readable (SdlTextureCache makes them so for this renderer); the
// renderer's queued drawing is flushed first, so the sprite lands over everything drawn
// before it. Nothing is allocated.
class SdlSpritePainter {
public:
    // `target` answers the surface the renderer draws on now (a window's surface may be made
    // again on a resize).
    using Target = std::function<SDL_Surface*()>;
    SdlSpritePainter(SDL_Renderer* renderer, Target target) : renderer_(renderer), target_(std::move(target)) {}

    // Paints the texture over the parallelogram whose corners (reference canvas pixels) are
    // its bottom left, bottom right, top right and top left, tinted by `tint`. False (and
    // nothing drawn) when it cannot: the target or the texture is not readable as 32-bit
    // pixels, the corners are no parallelogram, or the renderer draws into a texture.
    bool Paint(SDL_Texture* texture, const std::array<Vec2, 4>& corners, SDL_Color tint);
    // There is a target to paint on at all.
    bool Usable() const { return static_cast<bool>(target_); }

private:
    SDL_Rect Viewport(const SDL_Surface* surface) const;

    SDL_Renderer* renderer_;
    Target target_;
};

} // namespace engine
