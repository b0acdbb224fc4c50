#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/RenderList.h"
#include "engine/sdl/DamageTiles.h"
#include "engine/sdl/SdlTextureCache.h"
#include "engine/sdl/SdlWorldDrawer.h"

struct SDL_Renderer;

namespace engine {

class Runtime;

// Draws one frame of a runtime on a renderer that shows the reference canvas (a window's or
// an SdlCanvas's): the whole output black (the letterbox bars), the canvas in the backdrop
// colour (both left out when the world's first quad is an opaque picture over all of it and
// the output has no bars), the world through the main camera (nothing of it without a
// camera, nothing while an overlay hides the screen), then every overlay in the order they
// were added. It does not present. The renderer's logical size follows the current screen
// (ScreenSize): the reference is letterboxed, a screen grown to the output's aspect fills it
// with no bar.
//
// Overlays are how other drawers join the frame (the UI draws through one): each is called
// with the renderer after the world, its coordinates in reference canvas pixels, origin at
// the top left. They draw their pictures through Textures(), the one texture cache of this
// renderer.
//
// A drawer told to skip still frames (SkipStillFrames) draws a frame only when it would
// differ from the last one it drew: the world's quads, what each overlay says it shows
// (its signature, asked every frame, drawn or not) and the output's size are compared. An
// overlay with no signature is taken to change every frame.
//
// A drawer told to draw changes only (DrawChangesOnly; a software renderer's, whose output
// keeps its pixels between frames) repaints only the output pixels that may differ from the
// last frame it drew, told from what the frame draws (DamageTiles): every world quad and
// every piece an overlay marks (the UI marks each item; an overlay without marks counts as
// the whole output, changed when its signature changes). Each changed rect is drawn as the
// whole frame is, clipped to it, so that every pixel comes out as a whole frame would have
// it; Changed() then names the rects for the present. The whole output is drawn after
// Invalidate, a new output size, a texture made again meanwhile, or when the output's scale
// cannot place a clip on whole pixels.
class SdlFrameDrawer {
public:
    using Overlay = std::function<void(SDL_Renderer*)>;
    using Signature = std::function<std::uint64_t()>;
    using Marks = std::function<void(DamageTiles&)>;

    // With `softwareTarget` (the surface a software renderer draws on), turned sprites are
    // painted on it directly (SdlSpritePainter).
    explicit SdlFrameDrawer(SDL_Renderer* renderer, SdlSpritePainter::Target softwareTarget = {})
        : renderer_(renderer), textures_(renderer), painter_(renderer, std::move(softwareTarget)),
          world_(textures_, painter_.Usable() ? &painter_ : nullptr) {}
    SdlFrameDrawer(const SdlFrameDrawer&) = delete;
    SdlFrameDrawer& operator=(const SdlFrameDrawer&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    SdlTextureCache& Textures() { return textures_; }
    // Usable only where the renderer is software and its surface was given.
    SdlSpritePainter& Painter() { return painter_; }
    void AddOverlay(Overlay overlay, Signature signature = {}, Marks marks = {}) {
        overlays_.push_back(std::move(overlay));
        signatures_.push_back(std::move(signature));
        marks_.push_back(std::move(marks));
        signed_.push_back(0);
    }
    void SkipStillFrames(bool skip) { skipStill_ = skip; }
    void DrawChangesOnly(bool changesOnly) { changesOnly_ = changesOnly && painter_.Usable(); }
    // The next frame is drawn whatever it shows, all of it (the window's contents were lost).
    void Invalidate() {
        drawnSignature_.reset();
        damage_.Forget();
    }
    // The output rects the last frame drawn repainted; empty when it drew all of the output.
    const std::vector<SDL_Rect>& Changed() const { return changed_; }
    // Asked once a frame before the world: true when an overlay will hide the whole screen,
    // and the world (with the canvas under it) need not be drawn.
    void SetWorldCover(std::function<bool()> hidesWorld) { hidesWorld_ = std::move(hidesWorld); }
    Color Backdrop() const { return backdrop_; }
    void SetBackdrop(Color color) { backdrop_ = color; }

    // Draws the frame; with `seen` false (nobody can see the output) it only asks the
    // overlays' signatures. True when it drew.
    bool Draw(const Runtime& runtime, bool seen = true);

private:
    void FollowScreen();
    // What this frame shows; none when an overlay without a signature draws.
    std::optional<std::uint64_t> Sign(const Camera* camera, bool worldDrawn);
    // Clears the letterbox bars, and the canvas too unless the world's first quad covers it;
    // in a part of a frame, only the canvas (the bars have not changed).
    void Clear(bool canvasCovered, bool part);
    // Everything the frame draws, over the clip set.
    void DrawAll(const Camera* camera, bool drawn, bool covered, bool part);
    // The rects to repaint (changed_); false when the whole output is to be drawn.
    bool FindChanges(const Camera* camera, bool drawn, bool covered);
    // Clips the renderer and the painter to an output rect, on whole logical pixels of `grid`;
    // false when the clip holds no pixel of the canvas (the rect lies in the bars), which
    // nothing drawn in the part could reach.
    bool ClipTo(SDL_Rect& rect, float scale, const SDL_Rect& viewport, int grid);
    // The reference canvas leaves bars on the output.
    bool HasBars() const;

    SDL_Renderer* renderer_;
    SdlTextureCache textures_;
    SdlSpritePainter painter_;
    SdlWorldDrawer world_;
    RenderList list_;
    std::vector<Overlay> overlays_;
    std::vector<Signature> signatures_;
    std::vector<Marks> marks_;
    std::vector<std::uint64_t> signed_;  // each overlay's signature this frame
    bool changesOnly_ = false;
    DamageTiles damage_;
    std::vector<SDL_Rect> changed_;
    std::uint64_t frames_ = 0;
    std::function<bool()> hidesWorld_;
    bool skipStill_ = false;
    std::optional<std::uint64_t> drawnSignature_;
    Color backdrop_ = Color::Hex(0x171a22);
    bool warnedNoCamera_ = false;
};

} // namespace engine
