#ifdef __EMSCRIPTEN__
#include "engine/sdl/BrowserFrameLoop.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "engine/core/InputState.h"
#include "engine/sdl/SdlApp.h"

namespace engine {

void BrowserFrameLoop::Start(SdlApp& app, Runtime& runtime, std::function<void()> afterFrame) {
    // Kept for the life of the page, which ends without returning to us.
    auto* loop = new BrowserFrameLoop(app, runtime, std::move(afterFrame));
    app.Attach(runtime);
    emscripten_set_visibilitychange_callback(loop, false, &BrowserFrameLoop::VisibilityChanged);
    emscripten_set_main_loop_arg(&BrowserFrameLoop::Frame, loop, 0, false);
}

BrowserFrameLoop::BrowserFrameLoop(SdlApp& app, Runtime& runtime, std::function<void()> afterFrame)
    : app_(app), runtime_(runtime), afterFrame_(std::move(afterFrame)) {}

void BrowserFrameLoop::Frame(void* self) {
    auto* loop = static_cast<BrowserFrameLoop*>(self);
    const double now = emscripten_get_now();
    const float delta = loop->lastMs_ > 0 ? static_cast<float>((now - loop->lastMs_) / 1000.0) : 1.0f / 60.0f;
    loop->lastMs_ = now;
    loop->app_.Step(loop->runtime_, delta);
    if (loop->afterFrame_) loop->afterFrame_();
}

// SDL queues the same change as a window event, seen again on the next frame; the pause
// holds a reason only once, so hearing it twice changes nothing.
int BrowserFrameLoop::VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    auto* loop = static_cast<BrowserFrameLoop*>(self);
    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    window.window.event = event->hidden ? SDL_WINDOWEVENT_HIDDEN : SDL_WINDOWEVENT_SHOWN;
    InputState ignored;
    loop->app_.HandleEvent(window, ignored);
    return false;
}

} // namespace engine
#endif
