#pragma once
#include <vector>

#include <SDL.h>

#include "engine/render/RenderList.h"
#include "engine/sdl/SdlTextureCache.h"

namespace engine {

class Camera;

// Draws a RenderList through a camera: world corners become reference canvas pixels
// (Camera::WorldToCanvas), each quad two textured triangles with the quad's colour as the
// vertex colour. Runs of quads with the same picture go to SDL in one call. The vertex
// memory is kept between frames.
//
// An opaque picture in plain white, square to the screen (the backdrop), is copied
// instead, without blending: the software renderer does that many times faster than it
// fills two blended triangles (7 ms a frame for a full-screen backdrop).
class SdlWorldDrawer {
public:
    explicit SdlWorldDrawer(SdlTextureCache& textures) : textures_(textures) {}

    void Draw(SDL_Renderer* renderer, const RenderList& list, const Camera& camera);

private:
    void Flush(SDL_Renderer* renderer, SDL_Texture* texture);
    // The quad's place on the canvas, when it can be copied as it is.
    static bool SquareOnCanvas(const std::array<Vec2, 4>& corners, SDL_FRect& place);

    SdlTextureCache& textures_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace engine
