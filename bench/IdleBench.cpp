// The CPU the game spends when nobody is watching: a minute with its window minimised and a
// minute held on its pause panel, each against a minute of play. The game is set up as the
// desktop program sets it up (a 450 x 800 window with SDL's software renderer, the UI and
// the advertising placeholders over the world, SDL_mixer on SDL's dummy audio driver, the
// music playing) and run on the system clock at its own pace; the window is minimised by
// the event SDL would send, and paused with the P key, as a player would. The figure is the
// process's CPU time (user and system, every thread: the mixer's too) per second of wall
// time, with the X server's beside it (x_ms_per_s: a server the benchmark starts itself,
// PrivateXServer, that nothing else uses), the frames run per second, and the heap
// allocations of every thread per frame run (C++, SQLite and SDL: a drawn frame's own,
// which the headless rows miss).
// The minute of play counts only when at least 95 % of its frames were shown (presented, or
// left as they were with their picture shown already) and none was run with the game held
// still; otherwise it fails.
// RIMSHOT_IDLE_SECONDS sets the length of each case (60).
//
// Run it from a Release build; it needs Xvfb, not a display:
//   build/release/bench/IdleBench
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "app/Options.h"
#include "bench/AllocationCounter.h"
#include "bench/PrivateXServer.h"
#include "bench/ShownFrames.h"
#include "engine/audio/Audio.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/SystemClock.h"
#include "engine/prefs/Preferences.h"
#include "engine/sdl/SdlAdsOverlay.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlTextCache.h"
#include "engine/sdl/SdlUiDrawer.h"
#include "game/GameManager.h"

namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double CaseSeconds() {
    const char* given = std::getenv("RIMSHOT_IDLE_SECONDS");
    return given ? std::atof(given) : 60;
}

// The desktop program's window, UI, placeholders and sound around one runtime.
struct Game {
    std::string error;
    std::unique_ptr<engine::SdlApp> app;
    engine::Runtime runtime{std::make_unique<engine::SystemClock>()};
    std::unique_ptr<engine::SdlUiDrawer> ui;
    std::unique_ptr<engine::SdlAdsOverlay> ads;

    bool Open() {
        app = engine::SdlApp::Open(engine::SdlWindowSettings{}, error);
        if (!app) return false;
        app->SetPauseCallback(&engine::Audio::PauseAll);
        ui = engine::SdlUiDrawer::Open(app->Drawer().Renderer(), app->Textures(), engine::SdlTextCache::FontFiles::DejaVu(),
                                       &error);
        if (!ui) return false;
        ui->JoinFrame(app->Drawer(), runtime);
        ads = std::make_unique<engine::SdlAdsOverlay>(app->Drawer(), runtime, ui->Texts(), true);
        engine::Audio::UseBackend(std::make_unique<engine::SdlAudioBackend>());
        GameSession::Start(runtime, Options{});
        return true;
    }
    ~Game() { engine::Audio::UseBackend(nullptr); }

    // Runs the game at its own pace for `seconds` of wall time.
    void RunFor(double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) app->Run(runtime, 1);
    }
    static void Send(SDL_Event event) { SDL_PushEvent(&event); }
    void PressKey(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.windowID = SDL_GetWindowID(app->Window().Window());
        Send(event);
        RunFor(0.1);
        event.type = SDL_KEYUP;
        Send(event);
        RunFor(0.1);
    }
    void Minimise() {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_MINIMIZED;
        event.window.windowID = SDL_GetWindowID(app->Window().Window());
        Send(event);
        RunFor(0.1);
    }
};

// Play first for a few seconds, then the case for the whole length; `playing`: the case is
// play, all its frames shown and none held still.
void Measure(benchmark::State& state, void (*into)(Game&), bool playing = false) {
    const bench::PrivateXServer* server = bench::PrivateXServer::Shared("1280x1024x24");
    if (!server) {
        state.SkipWithError("cannot start Xvfb");
        return;
    }
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log::SetEcho(false);
    char folder[] = "/tmp/rimshot-idle-XXXXXX";
    if (mkdtemp(folder)) engine::Preferences::Use(engine::PreferenceStore::OpenInFolder(folder));
    for (auto _ : state) {
        Game game;
        if (!game.Open()) {
            state.SkipWithError(game.error.c_str());
            break;
        }
        game.RunFor(1);
        if (GameManager* manager = GameManager::Instance()) manager->PlayingGame();
        game.RunFor(2);
        into(game);
        const double seconds = CaseSeconds();
        const double cpu = CpuSeconds(), serverCpu = server->CpuSeconds();
        const auto frames = game.runtime.Clock().FrameCount();
        const engine::SdlApp::FrameTally before = game.app->Tally();
        bench::AllocationCounter::Reset();
        bench::AllocationCounter::SetCounting(true);
        game.RunFor(seconds);
        bench::AllocationCounter::SetCounting(false);
        const engine::SdlApp::FrameTally& after = game.app->Tally();
        const bench::ShownFrames shown{after.run - before.run, after.presented - before.presented,
                                       after.unchanged - before.unchanged, after.held - before.held};
        if (playing && !shown.Fault().empty()) {
            state.SkipWithError(("not play: " + shown.Fault()).c_str());
            break;
        }
        const auto framesRun = static_cast<double>(game.runtime.Clock().FrameCount() - frames);
        state.counters["allocations_per_frame"] = static_cast<double>(bench::AllocationCounter::Count()) / framesRun;
        state.counters["cpu_ms_per_s"] = (CpuSeconds() - cpu) * 1e3 / seconds;
        state.counters["x_ms_per_s"] = (server->CpuSeconds() - serverCpu) * 1e3 / seconds;
        state.counters["frames_per_s"] = framesRun / seconds;
        state.counters["time_scale"] = engine::Time::TimeScale();
    }
    engine::Preferences::Use(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void BM_Playing(benchmark::State& state) { Measure(state, [](Game&) {}, true); }
void BM_Minimised(benchmark::State& state) { Measure(state, [](Game& game) { game.Minimise(); }); }
void BM_PausePanel(benchmark::State& state) { Measure(state, [](Game& game) { game.PressKey(SDLK_p); }); }

BENCHMARK(BM_Playing)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_Minimised)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_PausePanel)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
