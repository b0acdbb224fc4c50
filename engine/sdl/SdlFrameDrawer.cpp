#include "engine/sdl/SdlFrameDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ReferenceScreen.h"
#include "engine/render/ScreenSize.h"
#include "engine/sdl/FrameSignature.h"

namespace engine {
namespace {
Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The fewest logical pixels, up to 64, that the output's scale makes a whole number of output
// pixels exactly; 0 when none does.
int WholeGrid(float scale) {
    for (int grid = 1; grid <= 64; ++grid) {
        const double pixels = static_cast<double>(scale) * grid;
        if (pixels == std::floor(pixels)) return grid;
    }
    return 0;
}
} // namespace

bool SdlFrameDrawer::Draw(const Runtime& runtime, bool seen) {
    FollowScreen();
    ++frames_;
    const Camera* camera = Camera::Main();
    const bool hidden = hidesWorld_ && hidesWorld_();
    const bool drawn = camera && !hidden;
    if (drawn) list_.Build(runtime);
    const std::optional<std::uint64_t> signature = Sign(camera, drawn);
    if (!seen) {
        Invalidate();
        return false;
    }
    if (skipStill_ && signature && signature == drawnSignature_) return false;
    drawnSignature_ = signature;
    textures_.BeginFrame();
    const bool covered = hidden || (drawn && world_.CoversCanvas(list_, *camera));
    if (!camera && !warnedNoCamera_) {
        warnedNoCamera_ = true;
        Log::Warning("no camera is live; the world is not drawn");
    }
    if (FindChanges(camera, drawn, covered)) {
        if (changed_.empty()) return false;  // nothing differs
        float scale = 1;
        SDL_RenderGetScale(renderer_, &scale, nullptr);
        const SDL_Rect viewport = painter_.Viewport();
        const int grid = WholeGrid(scale);
        for (SDL_Rect& rect : changed_) {
            if (ClipTo(rect, scale, viewport, grid)) DrawAll(camera, drawn, covered, true);
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
        painter_.SetClip(nullptr);
    } else {
        DrawAll(camera, drawn, covered, false);
    }
    // Drawn again until every texture is at the new density (a texture made again is a
    // change of what the pieces drawn of it show).
    if (textures_.Stale()) drawnSignature_.reset();
    return true;
}

void SdlFrameDrawer::DrawAll(const Camera* camera, bool drawn, bool covered, bool part) {
    Clear(covered, part);
    if (drawn) world_.Draw(renderer_, list_, *camera);
    for (const Overlay& overlay : overlays_) overlay(renderer_);
}

// The damage of this frame's pieces: the clear (what it fills with, and whether the world
// covers it), the world's quads, the overlays' marks.
// Marking asks for every texture before anything is drawn, so a texture made again in the
// frame is the same for every piece drawn of it, whether the frame is drawn whole or in
// parts: the marks are made for both.
bool SdlFrameDrawer::FindChanges(const Camera* camera, bool drawn, bool covered) {
    changed_.clear();
    float scale = 1;
    SDL_RenderGetScale(renderer_, &scale, nullptr);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    damage_.Begin(width, height);
    const SDL_Rect viewport = painter_.Viewport();
    damage_.SetMapping(scale, {viewport.x, viewport.y});
    FrameSignature clear;
    clear.Add(backdrop_);
    clear.Add(covered);
    clear.Add(ScreenSize::Current());
    clear.Add(viewport);
    damage_.MarkAll(clear.Value());
    if (drawn) world_.Mark(damage_, list_, *camera);
    for (std::size_t i = 0; i < overlays_.size(); ++i) {
        if (marks_[i]) marks_[i](damage_);
        else damage_.MarkAll(signatures_[i] ? signed_[i] : frames_);
    }
    const std::vector<SDL_Rect>& rects = damage_.Changed();
    if (!changesOnly_ || WholeGrid(scale) == 0) return false;
    if (rects.size() == 1 && rects.front().w == width && rects.front().h == height) return false;
    changed_ = rects;
    return true;
}

// The clip is set in logical pixels, which the renderer scales to output pixels: on a grid
// whose lines fall on whole output pixels, the renderer's clip and the painter's are the same
// pixels. The rect grows to that grid, within the canvas.
bool SdlFrameDrawer::ClipTo(SDL_Rect& rect, float scale, const SDL_Rect& viewport, int grid) {
    const double step = static_cast<double>(scale) * grid;
    const auto down = [&](int at, int origin) { return static_cast<int>(std::floor((at - origin) / step)) * grid; };
    const auto up = [&](int at, int origin) { return static_cast<int>(std::ceil((at - origin) / step)) * grid; };
    int logicalWidth = 0, logicalHeight = 0;
    SDL_RenderGetLogicalSize(renderer_, &logicalWidth, &logicalHeight);
    const int left = std::max(0, down(rect.x, viewport.x)), top = std::max(0, down(rect.y, viewport.y));
    const int right = std::min(logicalWidth, up(rect.x + rect.w, viewport.x));
    const int bottom = std::min(logicalHeight, up(rect.y + rect.h, viewport.y));
    const SDL_Rect logical{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    // As the renderer scales a clip: its corner down, its size up, to whole pixels.
    const auto corner = [&](int at) { return static_cast<int>(std::floor(at * static_cast<double>(scale))); };
    const auto size = [&](int at) { return static_cast<int>(std::ceil(at * static_cast<double>(scale))); };
    rect = {viewport.x + corner(logical.x), viewport.y + corner(logical.y), size(logical.w), size(logical.h)};
    SDL_RenderSetClipRect(renderer_, &logical);
    painter_.SetClip(&rect);
    return logical.w > 0 && logical.h > 0;
}

std::optional<std::uint64_t> SdlFrameDrawer::Sign(const Camera* camera, bool worldDrawn) {
    FrameSignature signature;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    signature.Add(width);
    signature.Add(height);
    signature.Add(ScreenSize::Current());
    signature.Add(backdrop_);
    signature.Add(camera);
    if (worldDrawn)
        for (const RenderList::Quad& quad : list_.Quads()) {
            signature.Add(quad.picture.get());
            signature.Add(quad.corners);
            signature.Add(quad.color);
        }
    bool known = true;
    for (std::size_t i = 0; i < signatures_.size(); ++i) {
        if (signatures_[i]) signature.Add(signed_[i] = signatures_[i]());
        else known = false;
    }
    if (!known) return std::nullopt;
    return signature.Value();
}

void SdlFrameDrawer::FollowScreen() {
    const Vec2 screen = ScreenSize::Current();
    const int width = static_cast<int>(screen.x), height = static_cast<int>(screen.y);
    int shownWidth = 0, shownHeight = 0;
    SDL_RenderGetLogicalSize(renderer_, &shownWidth, &shownHeight);
    // A renderer already at this size is left alone, as an SdlCanvas is while the screen is the
    // reference.
    if (shownWidth != width || shownHeight != height) SDL_RenderSetLogicalSize(renderer_, width, height);
}

// As SDL letterboxes a logical size: none where the output's aspect is the canvas's to within
// a ten-thousandth.
bool SdlFrameDrawer::HasBars() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // An output with no height counts as having bars, which avoids dividing by zero and makes
    // Clear take the full path.
    return height <= 0 ||
           std::fabs(static_cast<float>(width) / static_cast<float>(height) - ReferenceScreen::kAspect) >= 0.0001f;
}

// The reference is letterboxed between black bars. A grown screen has the output's aspect
// only to within a pixel, and the fraction left over is backdrop, not a bar.
void SdlFrameDrawer::Clear(bool canvasCovered, bool part) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const bool letterboxed = ScreenSize::Growth() == 1;
    if (part) {  // a clear ignores the clip; a fill keeps to it
        if (canvasCovered) return;
        SDL_SetRenderDrawColor(renderer_, Channel(backdrop_.r), Channel(backdrop_.g), Channel(backdrop_.b), 255);
        SDL_RenderFillRect(renderer_, nullptr);
        return;
    }
    if (letterboxed && canvasCovered && !HasBars()) return;  // the canvas covers the whole output
    if (letterboxed) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        if (canvasCovered) return;
    }
    SDL_SetRenderDrawColor(renderer_, Channel(backdrop_.r), Channel(backdrop_.g), Channel(backdrop_.b), 255);
    if (!letterboxed) {
        SDL_RenderClear(renderer_);
        return;
    }
    const SDL_Rect canvas{0, 0, static_cast<int>(ReferenceScreen::kWidth), static_cast<int>(ReferenceScreen::kHeight)};
    SDL_RenderFillRect(renderer_, &canvas);
}

} // namespace engine
