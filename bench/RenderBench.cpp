// CPU per frame of the golden-image scene in a window drawn by SDL's software renderer,
// against a bare SDL loop that draws the same quads with the same textures into the same
// kind of window and presents. The ratio of the two is what the engine adds: the frame's
// hooks, the draw list, the camera mapping, batching.
//
// Run it from a Release build, on X11 under Xvfb (the software renderer writes to the
// window's framebuffer through XShm):
//   cmake -S . -B /tmp/build-render-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DRIMSHOT_BENCH=ON
//   cmake --build /tmp/build-render-rel
//   xvfb-run -a /tmp/build-render-rel/bench/RenderBench
// or with SDL_VIDEODRIVER=dummy, where presenting costs nothing. BM_EngineFrame also counts
// the C++ heap allocations of a steady frame (allocs_per_frame; SDL's own are not counted).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/headless/ManualClock.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderList.h"
#include "engine/sdl/SdlFrameDrawer.h"
#include "engine/sdl/SdlVideo.h"
#include "engine/sdl/SdlWindow.h"
#include "tests/engine/golden/GoldenScene.h"
#include "bench/AllocationCounter.h"


namespace {

using engine::test::GoldenScene;

// The default 450 x 800 window with the software renderer, one for the whole run (both
// loops draw into the same window).
engine::SdlWindow* SoftwareWindow(benchmark::State& state) {
    static std::string error;
    static std::unique_ptr<engine::SdlVideo> video;
    static std::unique_ptr<engine::SdlWindow> window;
    if (!video) {
        engine::Log::SetEcho(false);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        video = engine::SdlVideo::Start(error);
        if (video) window = engine::SdlWindow::Open(engine::SdlWindowSettings{}, error);
    }
    if (!window) state.SkipWithError(error.c_str());
    return window.get();
}

// Keeps the burst alive: played again every half second, before any particle dies.
void ReplayBurst(engine::Runtime& runtime) {
    if (runtime.Clock().FrameCount() % GoldenScene::kFrame == 0)
        runtime.FindObjectOfType<engine::ParticleEffect>()->Play();
}

void BM_EngineFrame(benchmark::State& state) {
    engine::SdlWindow* window = SoftwareWindow(state);
    if (!window) return;
    engine::SdlFrameDrawer drawer(window->Renderer());
    engine::Runtime runtime(std::make_unique<engine::ManualClock>());
    runtime.LoadFixture(GoldenScene::Build);
    runtime.SetRenderStage([&] {
        drawer.Draw(runtime);
        window->Present();
    });
    for (int i = 0; i < GoldenScene::kFrame; ++i) runtime.Frame(1.0f / 60);
    bench::AllocationCounter::Reset();
    bench::AllocationCounter::SetCounting(true);
    for (auto _ : state) {
        runtime.Frame(1.0f / 60);
        ReplayBurst(runtime);
    }
    bench::AllocationCounter::SetCounting(false);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCounter::Count()) / static_cast<double>(state.iterations());
    engine::RenderList list;
    list.Build(runtime);
    state.counters["quads"] = static_cast<double>(list.Quads().size());
}

// The quads of the scene's frame, as vertices drawn one SDL call per sprite.
void BM_BareSdlFrame(benchmark::State& state) {
    engine::SdlWindow* window = SoftwareWindow(state);
    if (!window) return;
    SDL_Renderer* renderer = window->Renderer();
    engine::SdlTextureCache textures(renderer);
    engine::Runtime runtime(std::make_unique<engine::ManualClock>());
    runtime.LoadFixture(GoldenScene::Build);
    for (int i = 0; i < GoldenScene::kFrame; ++i) runtime.Frame(1.0f / 60);
    engine::RenderList list;
    list.Build(runtime);
    const engine::Camera& camera = *engine::Camera::Main();
    struct Sprite {
        SDL_Texture* texture;
        SDL_Vertex vertices[4];
    };
    std::vector<Sprite> sprites;
    const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const auto& quad : list.Quads()) {
        Sprite sprite{textures.Get(quad.picture), {}};
        const auto c = quad.color;
        const SDL_Color color{static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255), static_cast<Uint8>(c.b * 255),
                              static_cast<Uint8>(c.a * 255)};
        for (int i = 0; i < 4; ++i) {
            const engine::Vec2 p = camera.WorldToCanvas(quad.corners[i]);
            sprite.vertices[i] = SDL_Vertex{{p.x, p.y}, color, uv[i]};
        }
        sprites.push_back(sprite);
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    const SDL_Rect canvas{0, 0, 720, 1280};
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawColor(renderer, 0x17, 0x1a, 0x22, 255);
        SDL_RenderFillRect(renderer, &canvas);
        for (const Sprite& sprite : sprites) SDL_RenderGeometry(renderer, sprite.texture, sprite.vertices, 4, indices, 6);
        SDL_RenderPresent(renderer);
    }
    state.counters["quads"] = static_cast<double>(sprites.size());
}

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
