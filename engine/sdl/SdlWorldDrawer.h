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
class SdlWorldDrawer {
public:
    explicit SdlWorldDrawer(SdlTextureCache& textures) : textures_(textures) {}

    void Draw(SDL_Renderer* renderer, const RenderList& list, const Camera& camera);

private:
    void Flush(SDL_Renderer* renderer, SDL_Texture* texture);

    SdlTextureCache& textures_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace engine
