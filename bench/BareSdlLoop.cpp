// BareSdlLoop FRAMES [none|floor|cheapest|copies|geometry] [WxH]: the least a program that
// shows the game's window does, for the benchmarks to hold the game against. It opens what
// the game opens: SDL's video and audio, SDL_ttf with the game's two DejaVu fonts, SDL_mixer
// on an audio device (silent; none where none opens, as in the game), a resizable high-DPI
// window of W x H (450 x 800 unless given) with SDL's software renderer showing the
// 720 x 1280 canvas. Then FRAMES frames (default 300) at 60 a second of polling events,
// drawing and presenting; after the first present it writes "first frame shown" on stderr,
// as the game does, and at its end "frames run N, presented N, unchanged 0, held still 0", as the game
// tells its own.
//
// What a frame draws:
//   none      the canvas cleared, nothing else (the window the memory and start-up rows
//             compare with);
//   floor     no renderer: a finished frame of the window's size and format, made once, is
//             copied to the window's surface and the whole surface presented
//             (SDL_UpdateWindowSurface), the least any program showing a new frame does;
//   cheapest  a small scene of the game's kind drawn the cheapest way found with SDL's
//             software renderer: an opaque backdrop picture over the canvas, a 384-pixel
//             disc turning at 200 degrees a second with 16 knives in its rim, a knife thrown
//             every half second, a score label (SDL_ttf, made again when it changes) and, one
//             second in every two, a fade toward black over everything. Pictures are made at
//             the window's pixel density (as the game's textures are) in the window surface's
//             channel order (ARGB8888, which SDL blends with its fast per-pixel alpha blit),
//             the label at the window's pixel size; the backdrop is scaled once into a
//             texture of the window's size and format and copied 1:1, the thrown knife and the
//             label are copied 1:1, the turned sprites are rotated copies at their own size
//             (SDL_RenderCopyExF, which then turns them with no scaling step; triangles at this
//             density measured dearer, 3.9 against 3.4 ms a frame), the fade is a blended 1:1
//             copy of a black texture with no alpha channel at a constant alpha;
//   copies    the same scene, pictures at the canvas's density in RGBA8888, with the backdrop
//             scaled every frame, SDL_RenderCopyExF for the turned sprites and the fade as the
//             textures' colour modulation;
//   geometry  the same scene as triangles, pictures as for copies: SDL_RenderGeometry for
//             every sprite and a translucent black quad over everything for the fade.
// Exit status 0; 1 when a library, the fonts or the window cannot be opened.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/sdl/SdlAudioBackend.h"

namespace {

constexpr int kWidth = 720, kHeight = 1280;
constexpr float kDiscX = 360, kDiscY = 460, kDiscRadius = 188;
constexpr int kKnives = 16;

enum class Way { None, Floor, Cheapest, Copies, Geometry };

int Fail(const char* what) {
    std::fprintf(stderr, "BareSdlLoop: %s: %s\n", what, SDL_GetError());
    return 1;
}

// How pictures are made: their pixels per canvas pixel and their pixel format (RGBA8888 or
// ARGB8888).
struct Making {
    float density;
    Uint32 format;
};

// A picture of w x h canvas pixels, each one's RGBA from `pixel` (canvas pixel coordinates),
// made at the density and in the format asked.
template <typename Pixel>
SDL_Texture* Picture(SDL_Renderer* renderer, const Making& making, int canvasW, int canvasH, Pixel pixel) {
    const int w = static_cast<int>(std::lround(canvasW * making.density)),
              h = static_cast<int>(std::lround(canvasH * making.density));
    std::vector<std::uint32_t> rgba(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = pixel(static_cast<int>(x / making.density), static_cast<int>(y / making.density));
            rgba[static_cast<std::size_t>(y * w + x)] =
                making.format == SDL_PIXELFORMAT_ARGB8888 ? c >> 8 | c << 24 : c;
        }
    SDL_Texture* texture = SDL_CreateTexture(renderer, making.format, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(texture, nullptr, rgba.data(), w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

std::uint32_t Rgba(int r, int g, int b, int a) {
    return static_cast<std::uint32_t>(r) << 24 | static_cast<std::uint32_t>(g) << 16 | static_cast<std::uint32_t>(b) << 8 |
           static_cast<std::uint32_t>(a);
}

struct Scene {
    SDL_Texture* backdrop;
    SDL_Texture* disc;
    SDL_Texture* knife;
    SDL_Texture* fitted;  // the backdrop at the window's size and format
    SDL_Texture* black;   // the window's size, no alpha channel
};

// The backdrop scaled once by the renderer into a texture of the output's size and format.
SDL_Texture* Fitted(SDL_Renderer* renderer, SDL_Window* window, SDL_Texture* picture) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Texture* fitted = SDL_CreateTexture(renderer, SDL_GetWindowPixelFormat(window), SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_SetRenderTarget(renderer, fitted);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
    return fitted;
}

Scene MakeScene(SDL_Renderer* renderer, SDL_Window* window, const Making& making) {
    Scene scene{};
    // The backdrop is small and shown scaled up: made with all its pixels.
    scene.backdrop = Picture(renderer, {1, making.format}, 180, 320,
                             [](int x, int y) { return Rgba(20 + y / 8, 24 + x / 8, 40 + y / 6, 255); });
    SDL_SetTextureBlendMode(scene.backdrop, SDL_BLENDMODE_NONE);
    scene.disc = Picture(renderer, making, 384, 384, [](int x, int y) {
        const float d = std::hypot(x - 191.5f, y - 191.5f);
        return d > kDiscRadius ? 0u : Rgba(170 + (x + y) % 40, 110, 60, 255);
    });
    scene.knife = Picture(renderer, making, 40, 154, [](int x, int y) {
        const bool blade = y < 90 && std::abs(x - 20) < 1 + y / 6;
        const bool handle = y >= 90 && std::abs(x - 20) < 9;
        return blade ? Rgba(220, 225, 235, 255) : handle ? Rgba(90, 50, 30, 255) : 0u;
    });
    scene.fitted = Fitted(renderer, window, scene.backdrop);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    scene.black = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, w, h);
    std::vector<std::uint32_t> black(static_cast<std::size_t>(w * h), 0xff000000u);
    SDL_UpdateTexture(scene.black, nullptr, black.data(), w * 4);
    SDL_SetTextureBlendMode(scene.black, SDL_BLENDMODE_BLEND);
    return scene;
}

// One sprite of w x h at the canvas point (x, y), its centre there, turned by `degrees`
// clockwise on the canvas.
struct Sprite {
    SDL_Texture* texture;
    float x, y, w, h, degrees;
};

void DrawGeometry(SDL_Renderer* renderer, const Sprite& s, SDL_Color color) {
    const float c = std::cos(s.degrees * 3.14159265f / 180), n = std::sin(s.degrees * 3.14159265f / 180);
    const float hx[4] = {-s.w / 2, s.w / 2, s.w / 2, -s.w / 2}, hy[4] = {-s.h / 2, -s.h / 2, s.h / 2, s.h / 2};
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{{s.x + hx[i] * c - hy[i] * n, s.y + hx[i] * n + hy[i] * c}, color, uv[i]};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, s.texture, v, 4, indices, 6);
}

void DrawCopy(SDL_Renderer* renderer, const Sprite& s) {
    const SDL_FRect place{s.x - s.w / 2, s.y - s.h / 2, s.w, s.h};
    SDL_RenderCopyExF(renderer, s.texture, nullptr, &place, s.degrees, nullptr, SDL_FLIP_NONE);
}

// An unturned texture copied pixel for pixel at (x, y) on the canvas: the renderer scales a
// place to output pixels and truncates it, so the place is half a pixel over the size.
void CopyExact(SDL_Renderer* renderer, SDL_Texture* texture, float x, float y, float density) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const SDL_FRect place{x, y, (w + 0.5f) / density, (h + 0.5f) / density};
    SDL_RenderCopyF(renderer, texture, nullptr, &place);
}

class Label {
public:
    Label(SDL_Renderer* renderer, TTF_Font* font) : renderer_(renderer), font_(font) {}
    ~Label() { SDL_DestroyTexture(texture_); }
    SDL_Texture* Show(int score, int& w, int& h) {
        if (score != shown_ || !texture_) {
            SDL_DestroyTexture(texture_);
            SDL_Surface* text = TTF_RenderUTF8_Blended(font_, std::to_string(score).c_str(), SDL_Color{255, 255, 255, 255});
            texture_ = text ? SDL_CreateTextureFromSurface(renderer_, text) : nullptr;
            SDL_FreeSurface(text);
            shown_ = score;
        }
        SDL_QueryTexture(texture_, nullptr, nullptr, &w, &h);
        return texture_;
    }

private:
    SDL_Renderer* renderer_;
    TTF_Font* font_;
    SDL_Texture* texture_ = nullptr;
    int shown_ = -1;
};

// One frame of the small scene at `seconds`.
void DrawScene(SDL_Renderer* renderer, const Scene& scene, Label& label, Way way, float density, double seconds) {
    const double cycle = std::fmod(seconds, 2.0);
    const float fade = cycle < 1 ? 0 : static_cast<float>(cycle - 1);  // cover alpha, 0..1
    const Uint8 lit = static_cast<Uint8>(255 * (1 - fade));
    if (way == Way::Copies)
        for (SDL_Texture* texture : {scene.backdrop, scene.disc, scene.knife}) SDL_SetTextureColorMod(texture, lit, lit, lit);
    const SDL_Color white{255, 255, 255, 255};
    const auto draw = [&](const Sprite& sprite) {
        way == Way::Geometry ? DrawGeometry(renderer, sprite, white) : DrawCopy(renderer, sprite);
    };
    if (way == Way::Cheapest) SDL_RenderCopy(renderer, scene.fitted, nullptr, nullptr);
    else if (way == Way::Copies) SDL_RenderCopy(renderer, scene.backdrop, nullptr, nullptr);
    else DrawGeometry(renderer, {scene.backdrop, kWidth / 2.0f, kHeight / 2.0f, kWidth, kHeight, 0}, white);
    const float turn = static_cast<float>(std::fmod(seconds * 200, 360.0));
    for (int i = 0; i < kKnives; ++i) {
        const float angle = turn + i * 360.0f / kKnives;
        const float r = kDiscRadius + 50, a = angle * 3.14159265f / 180;
        draw({scene.knife, kDiscX + r * std::sin(a), kDiscY + r * std::cos(a), 40, 154, -angle});
    }
    draw({scene.disc, kDiscX, kDiscY, 384, 384, turn});
    const double flight = std::fmod(seconds, 0.5);  // up from the bottom in a tenth of a second, then waiting
    const float knifeY = flight < 0.1 ? static_cast<float>(1100 - (1100 - kDiscY - kDiscRadius - 77) * flight / 0.1) : 1100;
    if (way == Way::Cheapest)
        CopyExact(renderer, scene.knife, kDiscX - 20, knifeY - 77, density);
    else
        draw({scene.knife, kDiscX, knifeY, 40, 154, 0});
    int w = 0, h = 0;
    if (SDL_Texture* text = label.Show(static_cast<int>(seconds * 2), w, h)) {
        SDL_SetTextureColorMod(text, lit, lit, lit);
        if (way == Way::Cheapest) {
            CopyExact(renderer, text, kWidth / 2 - w / 2 / density, 120, density);
        } else {
            const SDL_Rect place{kWidth / 2 - w / 2, 120, w, h};
            SDL_RenderCopy(renderer, text, nullptr, &place);
        }
    }
    if (way == Way::Cheapest && fade > 0) {
        SDL_SetTextureAlphaMod(scene.black, static_cast<Uint8>(255 * fade));
        SDL_RenderCopy(renderer, scene.black, nullptr, nullptr);
    }
    if (way == Way::Geometry && fade > 0) {
        const SDL_Color cover{0, 0, 0, static_cast<Uint8>(255 * fade)};
        SDL_Vertex v[4] = {{{0, 0}, cover, {0, 0}}, {{kWidth, 0}, cover, {0, 0}},
                           {{kWidth, kHeight}, cover, {0, 0}}, {{0, kHeight}, cover, {0, 0}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer, nullptr, v, 4, indices, 6);
    }
}

// Sleeps until the next frame is due, 60 a second.
class Pacer {
public:
    void Wait() {
        due_ += period_;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (due_ > now) SDL_Delay(static_cast<Uint32>((due_ - now) * 1000 / SDL_GetPerformanceFrequency()));
    }

private:
    Uint64 period_ = SDL_GetPerformanceFrequency() / 60, due_ = SDL_GetPerformanceCounter();
};

void Presented(long frames) { std::fprintf(stderr, "BareSdlLoop info: frames run %ld, presented %ld, unchanged 0, held still 0\n", frames, frames); }

// The floor: a finished frame copied to the window's surface and presented, every frame.
int RunFloor(SDL_Window* window, long frames) {
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    if (!shown) return Fail("the window's surface");
    SDL_Surface* finished = SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, shown->format->format);
    if (!finished) return Fail("a frame");
    for (int y = 0; y < finished->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(finished->pixels) + y * finished->pitch);
        for (int x = 0; x < finished->w; ++x)
            row[x] = SDL_MapRGB(finished->format, static_cast<Uint8>(20 + y / 8), static_cast<Uint8>(24 + x / 8), 40);
    }
    Pacer pacer;
    for (long frame = 0; frame < frames; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {}
        shown = SDL_GetWindowSurface(window);
        if (!shown || SDL_BlitSurface(finished, nullptr, shown, nullptr) != 0 || SDL_UpdateWindowSurface(window) != 0)
            return Fail("presenting");
        if (frame == 0) std::fprintf(stderr, "BareSdlLoop info: first frame shown\n");
        pacer.Wait();
    }
    Presented(frames);
    SDL_FreeSurface(finished);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const long frames = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 300;
    const char* wayName = argc > 2 ? argv[2] : "none";
    int windowWidth = 450, windowHeight = 800;
    if (argc > 3 && std::sscanf(argv[3], "%dx%d", &windowWidth, &windowHeight) != 2) return Fail("the size, WxH");
    const Way way = !std::strcmp(wayName, "floor")      ? Way::Floor
                    : !std::strcmp(wayName, "cheapest") ? Way::Cheapest
                    : !std::strcmp(wayName, "copies") ? Way::Copies
                    : !std::strcmp(wayName, "geometry") ? Way::Geometry
                                                        : Way::None;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("SDL");
    if (TTF_Init() != 0) return Fail("SDL_ttf");
    TTF_Font* regular = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 40);
    TTF_Font* bold = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 64);
    // The cheapest way's label is drawn at the window's pixel size (64 canvas pixels at 450 / 720).
    TTF_Font* boldSmall = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 40);
    if (!regular || !bold || !boldSmall) return Fail("the DejaVu fonts");
    // Like the game, with the game's buffer, it runs silent where no audio device opens.
    const bool audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                       Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, engine::SdlAudioBackend::kChunkFrames, nullptr, 0) == 0;
    if (!audio) std::fprintf(stderr, "BareSdlLoop: no audio device: %s\n", Mix_GetError());
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth, windowHeight,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window && way == Way::Floor) return RunFloor(window, frames);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) return Fail("the window");
    SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);
    float density = 1;
    SDL_RenderGetScale(renderer, &density, nullptr);
    const Making making =
        way == Way::Cheapest ? Making{density, SDL_PIXELFORMAT_ARGB8888} : Making{1, SDL_PIXELFORMAT_RGBA8888};
    const Scene scene = way == Way::None ? Scene{} : MakeScene(renderer, window, making);
    Label label(renderer, way == Way::Cheapest ? boldSmall : bold);
    Pacer pacer;
    for (long frame = 0; frame < frames; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {}
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, 0x17, 0x1a, 0x22, 255);
        if (way != Way::Cheapest) SDL_RenderClear(renderer);  // the backdrop covers the window
        if (way != Way::None) DrawScene(renderer, scene, label, way, density, frame / 60.0);
        SDL_RenderPresent(renderer);
        if (frame == 0) std::fprintf(stderr, "BareSdlLoop info: first frame shown\n");
        pacer.Wait();
    }
    Presented(frames);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    if (audio) Mix_CloseAudio();
    TTF_CloseFont(regular);
    TTF_CloseFont(bold);
    TTF_CloseFont(boldSmall);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
