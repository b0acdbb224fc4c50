#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <filesystem>

#include "engine/platform/Log.h"
#include "engine/render/ReferenceScreen.h"

namespace engine {
namespace {

// Without a graphics device the system's OpenGL is a CPU rasteriser too, one that costs
// more than a tenth of a second to start; SDL's own software renderer starts at once.
bool HasGraphicsDevice() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    std::error_code error;
    return std::filesystem::exists("/dev/dri", error) || std::filesystem::exists("/dev/nvidia0", error);
#else
    return true;
#endif
}

SDL_Renderer* CreateRenderer(SDL_Window* window) {
    // A renderer the user names in SDL_RENDER_DRIVER is SDL's to pick.
    const bool tryAccelerated = SDL_GetHint(SDL_HINT_RENDER_DRIVER) || HasGraphicsDevice();
    SDL_Renderer* renderer =
        tryAccelerated ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    return renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const SdlWindowSettings& settings, std::string& error) {
    // Only the software renderer uses the window framebuffer; without this, X11 builds that
    // framebuffer on OpenGL at about three times the CPU cost.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                          settings.height, flags);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = CreateRenderer(window);
    if (!renderer) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    std::unique_ptr<SdlWindow> made(new SdlWindow(window, renderer));
    if (settings.icon) made->SetIcon(*settings.icon);
    return made;
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(ReferenceScreen::kWidth), static_cast<int>(ReferenceScreen::kHeight));
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    // The software renderer reports vsync without waiting for the display.
    SDL_DisplayMode mode{};
    if (accelerated_ && (info.flags & SDL_RENDERER_PRESENTVSYNC) && SDL_GetWindowDisplayMode(window_, &mode) == 0)
        vsyncRate_ = mode.refresh_rate;
    // Smooth scaling where the GPU does it for free; the software renderer stays exact.
    if (accelerated_) SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const char* driver = SDL_GetCurrentVideoDriver();
    Log::Info("drawing with the " + RendererName() + " renderer on the " + (driver ? driver : "unknown") + " video driver");
}

SdlWindow::~SdlWindow() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

std::function<SDL_Surface*()> SdlWindow::SoftwareTarget() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return {};
    return [window = window_] { return SDL_GetWindowSurface(window); };
}

std::string SdlWindow::RendererName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "unknown";
}

bool SdlWindow::Fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlWindow::ToggleFullscreen() {
    if (SDL_SetWindowFullscreen(window_, Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning(std::string("cannot change to or from fullscreen: ") + SDL_GetError());
}

void SdlWindow::Present(const std::vector<SDL_Rect>& rects) {
    if (rects.empty() || accelerated_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    SDL_RenderFlush(renderer_);
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

void SdlWindow::Hide() { SDL_HideWindow(window_); }

void SdlWindow::SetIcon(const Picture& icon) {
    if (icon.width <= 0 || icon.height <= 0 || icon.rgba.size() < static_cast<std::size_t>(icon.width) * icon.height * 4) {
        Log::Warning("the window icon '" + icon.name + "' has no pixels; keeping the default icon");
        return;
    }
    // SDL only reads the pixels while setting the icon.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Warning(std::string("cannot set the window icon: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

} // namespace engine
