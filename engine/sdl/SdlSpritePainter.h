#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

// Paints turned sprites straight onto the surface SDL's software renderer draws on, for
// that renderer only (an accelerated one draws triangles itself, and better). SDL's own
// triangle rasteriser solves each pixel's place in the triangle with divisions and blends
// through its generic per-pixel path; here each row of a sprite is one span found once, its
// pixels stepped through the texture in fixed point (nearest texel, as SDL samples) and
// blended two channels at a time. A sprite is a parallelogram (the camera is affine), so
// turned, mirrored and stretched sprites alike. It also blends translucent covers.
//
// The texture must be readable (SdlTextureCache makes them so for this renderer); the
// renderer's queued drawing is flushed first, so the sprite lands over everything drawn
// before it. Nothing is allocated once a cover as wide as the output has been blended.
class SdlSpritePainter {
public:
    // `target` answers the surface the renderer draws on now (a window's surface may be made
    // again on a resize).
    using Target = std::function<SDL_Surface*()>;
    SdlSpritePainter(SDL_Renderer* renderer, Target target) : renderer_(renderer), target_(std::move(target)) {}

    // Paints the texture (or the `part` of it, in texels) over the parallelogram whose corners
    // (reference canvas pixels) are its bottom left, bottom right, top right and top left,
    // tinted by `tint`: the pixels whose centres lie inside. False (and nothing drawn) when it
    // cannot: the target or the texture is not readable as 32-bit pixels, the corners are no
    // parallelogram, or the renderer draws into a texture.
    bool Paint(SDL_Texture* texture, const std::array<Vec2, 4>& corners, SDL_Color tint,
               const SDL_Rect* part = nullptr);
    // Copies an opaque texture over `place` (reference canvas pixels, square to the screen,
    // covering the output pixels the renderer's own copy would), scaled to the nearest texel
    // and not blended: a texel row is scaled once, and the output rows that show the same
    // one copy it as memory. A backdrop (a texture made by SdlTextureCache, so with an
    // outline, placed over all of the screen) is scaled over the whole screen once and kept:
    // while the same one lies in the same place, a copy of it is a copy of that memory. False
    // (and nothing drawn) as for Paint.
    bool Copy(SDL_Texture* texture, const SDL_FRect& place);
    // Copies the `source` texels of a blended texture unscaled onto `place` (reference canvas
    // pixels, which the renderer puts on exactly that many output pixels), modulated by
    // `tint`: the very pixels SDL's own blit of the copy makes. False (and nothing drawn) as
    // for Paint, and for a place of another size, a texture not blended or a target without
    // alpha whose red comes first.
    bool Blit(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& place, SDL_Color tint);
    // Blends a plain colour at `colour.a` over `place` (reference canvas pixels, covering the
    // output pixels the renderer's own fill would), a few bytes at a time where SDL's
    // constant-alpha blit goes pixel by pixel: the covers over the whole screen. False (and
    // nothing drawn) when the target is not one it paints on.
    bool Blend(const SDL_FRect& place, SDL_Color colour);
    // There is a target to paint on at all.
    bool Usable() const { return static_cast<bool>(target_); }
    // Paints only inside `clip` (output pixels; null: everywhere), as the renderer's clip
    // rect keeps the renderer's own drawing.
    void SetClip(const SDL_Rect* clip) { clip_ = clip ? std::optional<SDL_Rect>(*clip) : std::nullopt; }
    // The output pixels the reference canvas is shown in (as SDL letterboxes it); empty when
    // there is no target.
    SDL_Rect Viewport();

private:
    SDL_Rect Viewport(const SDL_Surface* surface) const;
    // The output pixels painting may touch: the viewport's within the surface and the clip.
    SDL_Rect Paintable(const SDL_Surface* surface) const;
    // The output pixels of `place` (as the renderer rounds a rect) in the viewport, unclipped
    // and clipped; false when none shows.
    bool Covered(const SDL_Surface* surface, const SDL_FRect& place, SDL_Rect& whole, SDL_Rect& clipped) const;
    // The surface, flushed of the renderer's queued drawing, when it is one to paint on.
    SDL_Surface* Ready(bool& swapped);
    // Scales the output pixels `area` of the texture placed over `whole` into `rows` (`pitch`
    // pixels apart, from the area's top left pixel), in the target's channel order.
    static bool Scale(SDL_Texture* texture, const SDL_Rect& whole, const SDL_Rect& area, bool swapped, Uint32* rows,
                      int pitch);

    // The backdrop as scaled over the screen, and what it was scaled from and to.
    struct Scaled {
        std::uint64_t made = 0;  // the texture's TextureOutline::Made (none: nothing kept)
        SDL_Rect whole{0, 0, 0, 0}, screen{0, 0, 0, 0};
        bool swapped = false;
        std::vector<Uint32> pixels;  // the screen's, row by row
        bool Same(const Scaled& other) const {
            return made != 0 && made == other.made && SDL_RectEquals(&whole, &other.whole) &&
                   SDL_RectEquals(&screen, &other.screen) && swapped == other.swapped;
        }
    };

    SDL_Renderer* renderer_;
    Target target_;
    std::optional<SDL_Rect> clip_;
    std::vector<std::uint16_t> cover_;  // per byte of a row: the cover's colour times its alpha
    Scaled backdrop_;
};

} // namespace engine
