/*
 * Draws off screen into an SDL surface in memory through a software renderer, and hands the result
 * back as RGBA bytes. Create does all the work that can fail, so a constructed canvas holds both a
 * surface and a renderer until its destructor frees them.
 */
#include "engine/sdl/SdlCanvas.h"

#include <SDL.h>

#include "engine/render/ReferenceScreen.h"

namespace engine {

std::unique_ptr<SdlCanvas> SdlCanvas::Create(int width, int height, std::string& error) {
    SDL_Surface* surface = width > 0 && height > 0
                               ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)
                               : nullptr;
    if (!surface) {
        error = "cannot make a " + std::to_string(width) + " x " + std::to_string(height) + " picture: " + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        error = std::string("cannot draw into a picture: ") + SDL_GetError();
        // No SdlCanvas owns the surface yet, so no destructor would free it.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlCanvas>(new SdlCanvas(surface, renderer));
}

SdlCanvas::SdlCanvas(SDL_Surface* surface, SDL_Renderer* renderer) : surface_(surface), renderer_(renderer) {
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(ReferenceScreen::kWidth), static_cast<int>(ReferenceScreen::kHeight));
}

SdlCanvas::~SdlCanvas() {
    // The renderer draws on the surface, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

SdlSpritePainter::Target SdlCanvas::Target() const {
    // Only the surface's pointer is captured, so the target must not be used once the canvas is
    // gone.
    return [surface = surface_] { return surface; };
}

int SdlCanvas::Width() const { return surface_->w; }
int SdlCanvas::Height() const { return surface_->h; }

std::vector<std::uint8_t> SdlCanvas::ReadPixels() const {
    // The output rows are packed at four bytes a pixel: 100 pixels take 400 bytes, even where the
    // surface's own pitch is longer.
    const std::size_t row = static_cast<std::size_t>(surface_->w) * 4;
    std::vector<std::uint8_t> pixels(row * surface_->h);
    SDL_RenderFlush(renderer_);  // drawing may still be queued
    SDL_LockSurface(surface_);
    SDL_ConvertPixels(surface_->w, surface_->h, surface_->format->format, surface_->pixels, surface_->pitch,
                      SDL_PIXELFORMAT_RGBA32, pixels.data(), static_cast<int>(row));
    SDL_UnlockSurface(surface_);
    return pixels;
}

} // namespace engine
