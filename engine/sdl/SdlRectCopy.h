#pragma once
#include <SDL.h>

#include "engine/sdl/SdlSpritePainter.h"

namespace engine {

// Copies part of a texture pixel for pixel onto a rect of the reference canvas, tinted, when
// the rect on the output comes within a pixel of the part's own size. The renderer scales
// the rect to output pixels and truncates it; the rect is given half a pixel more than the
// part's size, so it lands at exactly that size and the software renderer takes its
// unscaled blit instead of sampling; a painter given (SdlSpritePainter) paints that blit's
// pixels itself where it can, faster.
class SdlRectCopy {
public:
    // `part` in texture coordinates (0..1). False, and nothing drawn, for a rect of another
    // size: the caller draws it scaled its own way.
    static bool Copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& part, SDL_FRect place,
                     SDL_Color tint, SdlSpritePainter* painter = nullptr);
};

} // namespace engine
