#pragma once
#include <array>
#include <vector>

#include <SDL.h>

#include "engine/render/RenderList.h"
#include "engine/sdl/DamageTiles.h"
#include "engine/sdl/SdlSpritePainter.h"
#include "engine/sdl/SdlTextureCache.h"

namespace engine {

class Camera;

// Draws a RenderList through a camera: world corners become reference canvas pixels
// (Camera::WorldToCanvas), each quad two textured triangles with the quad's colour as the
// vertex colour. Runs of quads with the same picture go to SDL in one call. The vertex
// memory is kept between frames.
//
// An opaque picture in plain white, square to the screen (the backdrop), is copied without
// blending: scaled by the painter (SdlSpritePainter::Copy) as rows of memory, where SDL's
// scaled copy sampled and converted every pixel (a third of the frame for the backdrop) and
// two blended triangles cost more still. Other pictures square to the screen and drawn at
// their texture's size are copied pixel for pixel (SdlRectCopy). The rest go to the painter
// when there is one (the software renderer's, SdlSpritePainter), as triangles otherwise.
class SdlWorldDrawer {
public:
    explicit SdlWorldDrawer(SdlTextureCache& textures, SdlSpritePainter* painter = nullptr)
        : textures_(textures), painter_(painter) {}

    void Draw(SDL_Renderer* renderer, const RenderList& list, const Camera& camera);
    // Marks each quad the list draws (DamageTiles): its box on the canvas, its picture and the
    // texture drawn of it (made now if need be), place and colour.
    void Mark(DamageTiles& damage, const RenderList& list, const Camera& camera);
    // The list's first quad is copied opaque over the whole screen (ScreenSize), so nothing
    // drawn before it shows.
    bool CoversCanvas(const RenderList& list, const Camera& camera);

private:
    // The quad's corners on the canvas.
    static std::array<Vec2, 4> OnCanvas(const RenderList::Quad& quad, const Camera& camera);
    // Reference pixels one of the picture's pixels covers on the canvas (the larger way).
    static float DrawnScale(const RenderList::Quad& quad, const std::array<Vec2, 4>& corners);
    // The quad, square to the canvas and its texture made, is an opaque picture in plain
    // white: it is copied without blending.
    bool CopiedOpaque(const RenderList::Quad& quad) const;
    void Flush(SDL_Renderer* renderer, SDL_Texture* texture);
    void CopyOpaque(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& place);
    // The quad's place on the canvas, when it can be copied as it is.
    static bool SquareOnCanvas(const std::array<Vec2, 4>& corners, SDL_FRect& place);

    SdlTextureCache& textures_;
    SdlSpritePainter* painter_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace engine
