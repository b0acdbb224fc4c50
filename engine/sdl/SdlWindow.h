#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL_rect.h>

#include "engine/sdl/SdlWindowSettings.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

// The game's window, titled "Rimshot", resizable and high-DPI aware, with its renderer.
// The renderer draws the 720 × 1280 reference canvas (ReferenceScreen) scaled to fit the
// window and letterboxed, so pointer events arrive in reference pixels (a screen grown to
// the window's aspect, by the page or by SdlApp with growsScreen, fills it instead: the frame
// drawer keeps the logical size to ScreenSize). It is accelerated
// (with vsync) where the machine has a graphics device and SDL such a renderer, SDL's
// software renderer otherwise (SDL_RENDER_DRIVER still picks one by name); the software
// renderer writes to the window's own framebuffer, never through OpenGL.
// Needs a started SdlVideo.
class SdlWindow {
public:
    // Null when the window or its renderer cannot be made; error then says why, in one line.
    static std::unique_ptr<SdlWindow> Open(const SdlWindowSettings& settings, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    SDL_Window* Window() const { return window_; }
    // SDL's name of the renderer ("opengl", "software" ...).
    std::string RendererName() const;
    bool Accelerated() const { return accelerated_; }
    // What the software renderer draws on: answers the window's surface; empty for an
    // accelerated renderer, whose window has no such surface.
    std::function<SDL_Surface*()> SoftwareTarget() const;
    // The display's refresh rate when presents wait for it, else 0.
    int VsyncRate() const { return vsyncRate_; }

    bool Fullscreen() const;
    // Between the desktop-sized fullscreen and the window it came from.
    void ToggleFullscreen();
    // Shows what was drawn: all of it, or only `rects` (output pixels) when some are given and
    // the renderer draws on the window's own surface.
    void Present(const std::vector<SDL_Rect>& rects = {});
    // Takes the window off the screen at once (the program is ending).
    void Hide();

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer);
    void SetIcon(const Picture& icon);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool accelerated_ = false;
    int vsyncRate_ = 0;
};

} // namespace engine
