#include "engine/sdl/SdlFrameDrawer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenSize.h"

namespace engine {
namespace {
Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }
} // namespace

void SdlFrameDrawer::Draw(const Runtime& runtime) {
    FollowScreen();
    Clear();
    if (const Camera* camera = Camera::Main()) {
        list_.Build(runtime);
        world_.Draw(renderer_, list_, *camera);
    } else if (!warnedNoCamera_) {
        warnedNoCamera_ = true;
        Log::Warning("no camera is live; the world is not drawn");
    }
    for (const Overlay& overlay : overlays_) overlay(renderer_);
}

void SdlFrameDrawer::FollowScreen() {
    const Vec2 screen = ScreenSize::Current();
    const int width = static_cast<int>(screen.x), height = static_cast<int>(screen.y);
    int shownWidth = 0, shownHeight = 0;
    SDL_RenderGetLogicalSize(renderer_, &shownWidth, &shownHeight);
    if (shownWidth != width || shownHeight != height) SDL_RenderSetLogicalSize(renderer_, width, height);
}

void SdlFrameDrawer::Clear() {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, Channel(backdrop_.r), Channel(backdrop_.g), Channel(backdrop_.b), 255);
    int width = 0, height = 0;
    SDL_RenderGetLogicalSize(renderer_, &width, &height);
    const SDL_Rect canvas{0, 0, width, height};
    SDL_RenderFillRect(renderer_, &canvas);
}

} // namespace engine
