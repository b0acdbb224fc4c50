/*
 * Decides whether a frame needs drawing and, if so, clears the output, draws the world and runs
 * the overlays over it. Draw fits the logical size to the screen, builds the quad list, then has
 * Sign reduce what would be shown to one number. That number is compared with drawnSignature_,
 * which holds the last drawn frame's; while it is empty, the next seen frame is drawn. The list
 * must be built before both Sign and Clear, since each reads it.
 */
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
// Clamping keeps the result within a byte, and the added half rounds to nearest: 0.5 becomes
// 127.5, then 128.
Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }
} // namespace

bool SdlFrameDrawer::Draw(const Runtime& runtime, bool seen) {
    FollowScreen();
    const Camera* camera = Camera::Main();
    const bool hidden = hidesWorld_ && hidesWorld_();
    const bool drawn = camera && !hidden;
    if (drawn) list_.Build(runtime);
    const std::optional<std::uint64_t> signature = Sign(camera, drawn);
    if (!seen) {
        // Forgetting the last frame makes the first one seen again draw, even if nothing has
        // changed.
        drawnSignature_.reset();
        return false;
    }
    // Two empty optionals compare equal, so without the middle test a frame that cannot be signed
    // would be skipped after another such frame.
    if (skipStill_ && signature && signature == drawnSignature_) return false;
    drawnSignature_ = signature;
    textures_.BeginFrame();
    // The camera is dereferenced only when drawn is true, which implies there is one.
    Clear(hidden || (drawn && world_.CoversCanvas(list_, *camera)));
    if (drawn) {
        world_.Draw(renderer_, list_, *camera);
    } else if (!camera && !warnedNoCamera_) {
        warnedNoCamera_ = true;
        Log::Warning("no camera is live; the world is not drawn");
    }
    for (const Overlay& overlay : overlays_) overlay(renderer_);
    if (textures_.Stale()) drawnSignature_.reset();  // drawn again until every texture is at the new density
    return true;
}

std::optional<std::uint64_t> SdlFrameDrawer::Sign(const Camera* camera, bool worldDrawn) const {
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
    for (const Signature& overlay : signatures_) {
        // The loop goes on after an overlay without a signature, so the later ones are still
        // asked.
        if (overlay) signature.Add(overlay());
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
void SdlFrameDrawer::Clear(bool canvasCovered) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const bool letterboxed = ScreenSize::Growth() == 1;
    if (letterboxed && canvasCovered && !HasBars()) return;  // the canvas covers the whole output
    if (letterboxed) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        // This clear ignores the logical size and so reaches the bars, while the fill at the end
        // stays within the canvas.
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
