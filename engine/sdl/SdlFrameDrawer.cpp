#include "engine/sdl/SdlFrameDrawer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ReferenceScreen.h"

namespace engine {
namespace {
Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }
} // namespace

void SdlFrameDrawer::Draw(const Runtime& runtime) {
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

void SdlFrameDrawer::Clear() {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, Channel(backdrop_.r), Channel(backdrop_.g), Channel(backdrop_.b), 255);
    const SDL_Rect canvas{0, 0, static_cast<int>(ReferenceScreen::kWidth), static_cast<int>(ReferenceScreen::kHeight)};
    SDL_RenderFillRect(renderer_, &canvas);
}

} // namespace engine
