#pragma once
#include <functional>

struct EmscriptenVisibilityChangeEvent;

namespace engine {

class Runtime;
class SdlApp;

// The frame loop of a web page, which may never block: the browser calls one frame per
// display refresh (requestAnimationFrame) and the call that starts the loop returns at once.
// Each frame is one SdlApp::Step of the seconds since the previous one (1/60 for the
// first), then the after-frame callback. The first frame runs at once, in the caller's task:
// a caller in an animation frame has it shown with that one, not a display refresh later.
//
// Browsers stop calling frames while the page is hidden, so the app would not hear the page
// go until it came back: the loop runs one frame at once, in which the app hears the window
// hidden. That frame holds time and sound (the background pause, the app's pause callback)
// and presses Key::FocusLost, so a game in play shows its pause overlay, drawn before the
// page goes. On return the hold lifts and the overlay waits for the player, as on the desktop.
//
// Only in the Emscripten build. One loop per page; the app and the runtime must live as long
// as the page.
class BrowserFrameLoop {
public:
    static void Start(SdlApp& app, Runtime& runtime, std::function<void()> afterFrame);

private:
    BrowserFrameLoop(SdlApp& app, Runtime& runtime, std::function<void()> afterFrame);
    static void Frame(void* loop);
    static int VisibilityChanged(int eventType, const EmscriptenVisibilityChangeEvent* event, void* loop);

    SdlApp& app_;
    Runtime& runtime_;
    std::function<void()> afterFrame_;
    double lastMs_ = 0;
};

} // namespace engine
