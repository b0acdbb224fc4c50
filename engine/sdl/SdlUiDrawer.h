#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/DamageTiles.h"
#include "engine/sdl/FrameSignature.h"
#include "engine/sdl/SdlSolidColours.h"
#include "engine/sdl/SdlSpritePainter.h"
#include "engine/sdl/SdlTextCache.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiImageMesh.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Runtime;
class SdlFrameDrawer;
class SdlTextureCache;

// Draws the UI of a runtime with an SDL renderer, over whatever is drawn already, in
// reference pixels (the renderer's logical size is the reference canvas). Pictures come from
// the window's texture cache, texts from the drawer's own text cache. An image square to the
// canvas (and a text) is copied pixel for pixel when drawn at its texture's size
// (SdlRectCopy); drawn at another size it is painted by the frame's painter when the frame
// has one (the software renderer's scaled copies cost several times more); other images are
// textured triangles (SDL_RenderGeometry) cut by their fill. A sliced image (a border) is
// nine such parts, cut on whole output pixels and texels. A plain image (no picture) cut to a rect is a fill when opaque; when
// translucent, a copy blended at its alpha from a texture of its colour in the output's own
// format (SolidColours): the software renderer blends that at half the cost of a
// translucent fill, which matters for covers over the whole screen. Call Draw once per rendered frame: it also lets the text cache drop texts no
// longer shown. A program opens it once at start-up with the window's texture cache (a
// missing font stops the start with the error) and draws it as an overlay after the world.
class SdlUiDrawer {
public:
    // Opens the fonts; null when one cannot be opened, with `error` naming the path.
    static std::unique_ptr<SdlUiDrawer> Open(SDL_Renderer* renderer, SdlTextureCache& pictures,
                                             const SdlTextCache::FontFiles& fonts, std::string* error = nullptr);
    SdlUiDrawer(SDL_Renderer* renderer, SdlTextureCache& pictures, std::unique_ptr<SdlTextCache> texts);
    ~SdlUiDrawer();

    void Draw(const Runtime& runtime);
    void Draw(const UiDrawList& list);
    // Joins the drawer's frame: drawn as an overlay after the world, which is not drawn
    // while the UI hides it (UiDrawList::HidesWorld).
    // Its signature is that of the UI it collected for the frame.
    void JoinFrame(SdlFrameDrawer& frame, const Runtime& runtime);

    SdlTextCache& Texts() { return *texts_; }
    // Where a text item is drawn, fitted to its rect, in reference pixels; no texture for
    // a text that cannot be drawn.
    struct PlacedText {
        SDL_Texture* texture = nullptr;
        PixelRect rect;
        float fontSize = 0;  // in reference pixels, after fitting
    };
    PlacedText PlaceText(const UiDrawItem& item);

private:
    std::uint64_t Signature() const;
    static void AddItem(FrameSignature& signature, const UiDrawItem& item);
    // Marks each item shown (DamageTiles): where it draws and what.
    void Mark(DamageTiles& damage);

    void DrawImage(const UiDrawItem& item);
    static bool Sliced(const UiDrawItem& item);
    // The picture's texture at the size it is drawn; null for a plain image, or when the cache
    // cannot make it.
    SDL_Texture* TextureOf(const UiDrawItem& item);
    void DrawSliced(const UiDrawItem& item, SDL_Texture* texture);
    // Where a sliced image is cut along one side: its edges and the two cuts between its
    // corners and its middle, in output pixels, and the same in the texture's texels.
    struct SliceCuts {
        std::array<int, 4> pixels{}, texels{};
    };
    static SliceCuts Cuts(float from, float extent, float border, int pictureSize, int textureSize, float density);
    // False when the rect is not one the renderer can fill or copy without triangles.
    bool DrawPlainRect(const UiDrawItem& item);
    void DrawText(const UiDrawItem& item);
    // `mayCopy`: the quad may be copied at its texture's size when it is within a pixel of it
    // (SdlRectCopy), false where the quad's own pixels must be kept.
    void Submit(SDL_Texture* texture, const Color& color, bool mayCopy = true);

    SDL_Renderer* renderer_;
    SdlTextureCache& pictures_;
    std::unique_ptr<SdlTextCache> texts_;
    SdlSolidColours solids_;
    UiDrawList list_;
    UiImageMesh mesh_;
    SdlSpritePainter* painter_ = nullptr;  // the frame's, for images drawn at another size
    std::vector<SDL_Vertex> vertices_;
};

} // namespace engine
