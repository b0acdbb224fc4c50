#ifdef __EMSCRIPTEN__
#include "engine/sdl/BrowserFrameLoop.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "engine/sdl/SdlApp.h"

namespace engine {

void BrowserFrameLoop::Start(SdlApp& app, Runtime& runtime, std::function<void()> afterFrame) {
    // Kept for the life of the page, which ends without returning to us.
    auto* loop = new BrowserFrameLoop(app, runtime, std::move(afterFrame));
    app.Attach(runtime);
    emscripten_set_visibilitychange_callback(loop, false, &BrowserFrameLoop::VisibilityChanged);
    emscripten_set_main_loop_arg(&BrowserFrameLoop::Frame, loop, 0, false);
    Frame(loop);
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

// SDL's own listener, registered with the window before this one, has already queued the
// change as a window event. A page that goes gets one more frame at once, which takes the
// event as the desktop takes a minimised window and leaves that frame as the page's picture;
// a page that comes back hears it in the browser's next frame.
int BrowserFrameLoop::VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    if (event->hidden) Frame(self);
    return false;
}

} // namespace engine
#endif
