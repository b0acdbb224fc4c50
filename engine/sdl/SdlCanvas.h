#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/SdlSpritePainter.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// An off-screen picture drawn by SDL's software renderer, with no window and no display:
// for screenshots and golden images. Like a window, it shows the reference canvas scaled
// and letterboxed into its own pixel size. Its pixels are the same, byte for byte, as a
// software-rendered window of that size: it is in a window's own format (32-bit RGB), and a
// frame drawer given its Target paints turned sprites on it as on a window.
class SdlCanvas {
public:
    // Null (with a one-line reason) when the pixels or the renderer cannot be made.
    static std::unique_ptr<SdlCanvas> Create(int width, int height, std::string& error);
    ~SdlCanvas();
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    // The surface drawn on, for SdlFrameDrawer's painter.
    SdlSpritePainter::Target Target() const;
    int Width() const;
    int Height() const;
    // RGBA bytes (straight alpha), row by row from the top, as PngWriter takes them.
    std::vector<std::uint8_t> ReadPixels() const;

private:
    SdlCanvas(SDL_Surface* surface, SDL_Renderer* renderer);
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

} // namespace engine
