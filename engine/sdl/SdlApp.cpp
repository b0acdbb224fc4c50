#include "engine/sdl/SdlApp.h"

#include "engine/core/Runtime.h"
#include "engine/platform/EndRequest.h"
#include "engine/platform/Log.h"
#include "engine/render/ScreenSize.h"

namespace engine {

std::unique_ptr<SdlApp> SdlApp::Open(const SdlWindowSettings& settings, std::string& error) {
    std::unique_ptr<SdlVideo> video = SdlVideo::Start(error);
    if (!video) return nullptr;
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(settings, error);
    if (!window) return nullptr;
    std::unique_ptr<SdlApp> app(new SdlApp(std::move(video), std::move(window)));
    app->growsScreen_ = settings.growsScreen;
    app->FollowWindowSize();
    return app;
}

void SdlApp::FollowWindowSize() {
    if (!growsScreen_) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window_->Window(), &width, &height);
    ScreenSize::ExpandTo(static_cast<float>(width), static_cast<float>(height));
}

SdlApp::SdlApp(std::unique_ptr<SdlVideo> video, std::unique_ptr<SdlWindow> window)
    : video_(std::move(video)), window_(std::move(window)), drawer_(window_->Renderer(), window_->SoftwareTarget()) {
    pacer_.SetVsyncRate(window_->VsyncRate());
    drawer_.SkipStillFrames(true);
    drawer_.DrawChangesOnly(true);  // where the renderer draws on the window's own pixels
}

void SdlApp::Run(Runtime& runtime, std::optional<std::int64_t> frames) {
    Attach(runtime);
    for (std::int64_t done = 0; !quit_ && !EndRequest::Made() && (!frames || done < *frames); ++done) {
        Step(runtime, pacer_.Next(runtime.Clock().TargetFrameRate()));
        Rest();
    }
    Detach(runtime);
}

// A window nobody sees, or a picture that has not changed for half a second, needs no
// frame at 60 a second: the loop waits for an event, a few frames a second at most, so a
// change the game makes by itself (a timer's end) still shows within a tenth of a second.
void SdlApp::Rest() {
    stillFrames_ = drawnLast_ ? 0 : stillFrames_ + 1;
    if (hidden_) WaitForEvent(kHiddenWaitMs);
    else if (stillFrames_ >= kStillFramesBeforeRest) WaitForEvent(kStillWaitMs);
}

// Looks for events in short sleeps, leaving them queued for the frame's input stage (the
// event filter has seen them already, and sees nothing twice).
void SdlApp::WaitForEvent(int milliseconds) {
    const Uint64 until = SDL_GetTicks64() + static_cast<Uint64>(milliseconds);
    for (;;) {
        SDL_PumpEvents();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || SDL_GetTicks64() >= until) return;
        SDL_Delay(kWaitSliceMs);
    }
}

void SdlApp::Attach(Runtime& runtime) {
    runtime.SetInputSource([this](InputState& input) {
        input_.Poll();
        SDL_Event event;
        while (SDL_PollEvent(&event)) HandleEvent(event, input);
    });
    runtime.SetRenderStage([this, &runtime] {
        drawnLast_ = drawer_.Draw(runtime, !hidden_);
        if (!drawnLast_) {  // hidden, or the same picture as the one shown
            if (!hidden_) ++tally_.unchanged;
            return;
        }
        window_->Present(drawer_.Changed());
        ++tally_.presented;
        // Once, so start-up can be timed from outside (the start-up benchmark reads it).
        if (!presented_) Log::Info("first frame shown");
        presented_ = true;
    });
}

void SdlApp::Step(Runtime& runtime, float delta) {
    pause_.Apply(runtime.Clock());
    ++tally_.run;
    if (runtime.Clock().TimeScale() == 0) ++tally_.held;
    runtime.Frame(delta);
}

void SdlApp::Detach(Runtime& runtime) {
    runtime.SetInputSource(nullptr);
    runtime.SetRenderStage(nullptr);
}

void SdlApp::HandleEvent(const SDL_Event& event, InputState& input) {
    switch (event.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND: pause_.Set(BackgroundPause::Reason::Background, true); break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND: pause_.Set(BackgroundPause::Reason::Background, false); break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) window_->ToggleFullscreen();
        break;
    default: break;
    }
    input_.Apply(event, input);
}

void SdlApp::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: pause_.Set(BackgroundPause::Reason::Unfocused, true); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: pause_.Set(BackgroundPause::Reason::Unfocused, false); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        pause_.Set(BackgroundPause::Reason::Minimised, true);
        hidden_ = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        pause_.Set(BackgroundPause::Reason::Minimised, false);
        hidden_ = false;
        drawer_.Invalidate();
        break;
    case SDL_WINDOWEVENT_EXPOSED: drawer_.Invalidate(); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        FollowWindowSize();
        drawer_.Invalidate();
        break;
    case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
    default: break;
    }
}

} // namespace engine
