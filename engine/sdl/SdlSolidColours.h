#pragma once
#include <SDL.h>

#include <map>

namespace engine {

// Translucent plain rects blended as copies: for each colour, a tile filled with it in a
// 32-bit format with no alpha channel, copied 1:1 at a constant alpha as many times as the
// rect needs. The software renderer blends such a copy with its fast constant-alpha blit,
// about twice as fast as a translucent fill of the same rect (4.5 against 9.5 million
// instructions over a 450 x 800 output). Colours are few (the covers and dimmers of the
// screens); each tile is made on first use and holds 128 KiB.
class SdlSolidColours {
public:
    explicit SdlSolidColours(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlSolidColours();
    SdlSolidColours(const SdlSolidColours&) = delete;
    SdlSolidColours& operator=(const SdlSolidColours&) = delete;

    // Blends the colour at `alpha` over `place` (reference pixels); false when no tile can
    // be made for it (the caller then draws it another way).
    bool Blend(const SDL_FRect& place, Uint8 r, Uint8 g, Uint8 b, Uint8 alpha);

private:
    static constexpr int kTileWidth = 512, kTileHeight = 64;
    SDL_Texture* For(Uint32 rgb);

    SDL_Renderer* renderer_;
    std::map<Uint32, SDL_Texture*> tiles_;
};

} // namespace engine
