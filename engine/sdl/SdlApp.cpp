#include "engine/sdl/SdlApp.h"

#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"

namespace engine {

std::unique_ptr<SdlApp> SdlApp::Open(const SdlWindowSettings& settings, std::string& error) {
    std::unique_ptr<SdlVideo> video = SdlVideo::Start(error);
    if (!video) return nullptr;
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(settings, error);
    if (!window) return nullptr;
    return std::unique_ptr<SdlApp>(new SdlApp(std::move(video), std::move(window)));
}

SdlApp::SdlApp(std::unique_ptr<SdlVideo> video, std::unique_ptr<SdlWindow> window)
    : video_(std::move(video)), window_(std::move(window)), drawer_(window_->Renderer()) {
    pacer_.SetVsyncRate(window_->VsyncRate());
}

void SdlApp::Run(Runtime& runtime, std::optional<std::int64_t> frames) {
    Attach(runtime);
    for (std::int64_t done = 0; !quit_ && (!frames || done < *frames); ++done)
        Step(runtime, pacer_.Next(runtime.Clock().TargetFrameRate()));
    Detach(runtime);
}

void SdlApp::Attach(Runtime& runtime) {
    runtime.SetInputSource([this](InputState& input) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) HandleEvent(event, input);
    });
    runtime.SetRenderStage([this, &runtime] {
        drawer_.Draw(runtime);
        window_->Present();
        // Once, so start-up can be timed from outside (the start-up benchmark reads it).
        if (!presented_) Log::Info("first frame shown");
        presented_ = true;
    });
}

void SdlApp::Step(Runtime& runtime, float delta) {
    pause_.Apply(runtime.Clock());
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
    case SDL_WINDOWEVENT_HIDDEN: pause_.Set(BackgroundPause::Reason::Minimised, true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: pause_.Set(BackgroundPause::Reason::Minimised, false); break;
    case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
    default: break;
    }
}

} // namespace engine
