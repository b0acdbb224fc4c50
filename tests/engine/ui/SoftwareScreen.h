/*
 * Owns an SDL surface and a software renderer bound to it, so that drawing lands in plain memory a
 * test can read back. Draw through renderer, usually after Clear, then call Pixels for a copy of
 * the result. If the surface cannot be made, renderer stays null.
 */
#pragma once
#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/ReferenceScreen.h"

namespace engine::test {

// The software renderer drawing onto a 720 × 1280 RGBA surface, as golden images are made.
class SoftwareScreen {
public:
    SoftwareScreen() {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        // On a little-endian machine ABGR8888 lays the bytes out as R, G, B, A, the order Pixels
        // promises.
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ABGR8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    ~SoftwareScreen() {
        // The renderer draws into the surface, so it is destroyed first.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;

    void Clear(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        SDL_SetRenderDrawColor(renderer, r, g, b, 255);
        SDL_RenderClear(renderer);
    }
    // The surface's bytes, R G B A per pixel, rows from the top.
    std::vector<std::uint8_t> Pixels() {
        // SDL may hold draw calls in a batch; the flush puts them on the surface before it is
        // read.
        SDL_RenderFlush(renderer);
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth * kHeight * 4));
        // Rows are copied one at a time because a surface's pitch may be larger than kWidth * 4.
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(&rgba[static_cast<std::size_t>(y * kWidth * 4)],
                        static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch,
                        static_cast<std::size_t>(kWidth * 4));
        return rgba;
    }

    static constexpr int kWidth = static_cast<int>(ReferenceScreen::kWidth);
    static constexpr int kHeight = static_cast<int>(ReferenceScreen::kHeight);
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

} // namespace engine::test
