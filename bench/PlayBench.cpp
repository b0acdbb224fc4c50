// The game played headless: an autoplayed run of 100 stages against the clock, the reload
// of the gameplay scene between stages, and the heap allocations of a frame of play. Each
// run keeps its preferences in a file store of its own (a fresh folder under /tmp), as the
// program does.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <cstdlib>
#include <memory>
#include <new>

#include "app/GameSession.h"
#include "app/RunTally.h"
#include "art/ArtLibrary.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Runtime.h"
#include "engine/headless/ManualClock.h"
#include "engine/prefs/Preferences.h"
#include "game/GameManager.h"
#include "scenes/GameplayScene.h"
#include "sound/SoundLibrary.h"


namespace {

constexpr float kFrame = 1.0f / 60;

// A fresh run of the program: a fresh process state (the store closed), the pictures and
// sounds made again, an empty file store.
void FreshRun() {
    engine::EngineContext::Reset();
    art::ArtLibrary::BuildAll();
    sound::SoundLibrary::BuildAll();
    // The store's folder, removed when the next run starts and when the benchmark ends (the
    // last store is closed after that, on files already unlinked).
    struct Folder {
        std::string path;
        void Remove() const {
            std::error_code ignored;
            if (!path.empty()) std::filesystem::remove_all(path, ignored);
        }
        ~Folder() { Remove(); }
    };
    static Folder folder;
    folder.Remove();
    char name[] = "/tmp/rimshot-play-XXXXXX";
    folder.path = mkdtemp(name) ? name : "";
    engine::Preferences::Use(folder.path.empty() ? engine::PreferenceStore::InMemory()
                                                 : engine::PreferenceStore::OpenInFolder(folder.path));
}

// Simulated seconds per wall second of a careful autoplayer's run of 100 stages.
void BM_AutoplayedRunOf100Stages(benchmark::State& state) {
    for (auto _ : state) {
        FreshRun();
        engine::Runtime runtime(std::make_unique<engine::ManualClock>());
        RunTally tally;
        Options options;
        options.autoplay = AutoplayMode::Careful;
        options.seed = 1;
        auto started = std::chrono::steady_clock::now();
        GameSession::Start(runtime, options);
        long frames = 0;
        while (tally.StagesEnded() < 100) {
            runtime.Frame(kFrame);
            tally.Observe();
            ++frames;
        }
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.SetIterationTime(wall);
        state.counters["simulated_s"] = runtime.Clock().Time();
        state.counters["wall_s"] = wall;
        state.counters["faster_than_real_time"] = runtime.Clock().Time() / wall;
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["stages_lost"] = static_cast<double>(tally.StagesLost());
    }
}
BENCHMARK(BM_AutoplayedRunOf100Stages)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The frame that unloads one stage and builds the next, and the next stage's first frame,
// in which its controller lays the stage out: a stage change. Its heap allocations (C++,
// SQLite and SDL) are counted too.
void BM_GameplayReload(benchmark::State& state) {
    FreshRun();
    engine::Runtime runtime(std::make_unique<engine::ManualClock>());
    GameSession::Start(runtime, Options{});
    for (int i = 0; i < 30; ++i) runtime.Frame(kFrame);
    bench::AllocationCounter::Reset();
    long reloads = 0;
    for (auto _ : state) {
        bench::AllocationCounter::SetCounting(true);
        runtime.RequestLoad(GameplayScene::kName);
        runtime.Frame(kFrame);
        runtime.Frame(kFrame);
        bench::AllocationCounter::SetCounting(false);
        ++reloads;
    }
    state.counters["objects"] = static_cast<double>(runtime.LiveObjectCount());
    state.counters["allocs_per_reload"] = static_cast<double>(bench::AllocationCounter::Count()) / static_cast<double>(reloads);
}
BENCHMARK(BM_GameplayReload)->Unit(benchmark::kMicrosecond);

// A stage with all 16 rim positions taken (coins, pre-stuck knives, obstacles), the target
// turning and the knife waiting: one frame of play.
void BM_PlayFrameWith16RimObjects(benchmark::State& state) {
    FreshRun();
    engine::Runtime runtime(std::make_unique<engine::ManualClock>());
    GameSession::Start(runtime, Options{});
    runtime.RegisterScene("Crowded", [](engine::Runtime& r) {
        GameplayScene::Build(r);
        NormalStateConfig crowded;
        crowded.MinState = 1;
        crowded.MaxState = 1000;
        crowded.MinKnifeNumber = crowded.MaxKnifeNumber = 8;
        crowded.MinTargetRotatingSpeed = crowded.MaxTargetRotatingSpeed = 150;
        crowded.CoinFrequency = crowded.StaticKnifeFrequency = crowded.ObstacleFrequency = 1;
        crowded.minCoinNumber = crowded.maxCoinNumber = 6;
        crowded.minStaticKnifeNumber = crowded.maxStaticKnifeNumber = 5;
        crowded.minObstacleNumber = crowded.maxObstacleNumber = 5;
        crowded.LerpTypes = {LerpType::EaseInOutQuad, LerpType::Liner};
        r.FindFirstOfType<GameManager>()->stages = std::make_shared<const StageCatalogue>(StageCatalogue{{crowded}, {}, {}});
    });
    runtime.LoadNow("Crowded");
    for (int i = 0; i < 20; ++i) runtime.Frame(kFrame);
    GameManager::Instance()->PlayingGame();
    for (int i = 0; i < 120; ++i) runtime.Frame(kFrame);
    bench::AllocationCounter::Reset();
    long frames = 0;
    for (auto _ : state) {
        bench::AllocationCounter::SetCounting(true);
        runtime.Frame(kFrame);
        bench::AllocationCounter::SetCounting(false);
        ++frames;
    }
    state.counters["rim_objects"] = static_cast<double>(16 - GameManager::Instance()->FreeRimPositions().size());
    state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCounter::Count()) / static_cast<double>(frames);
    state.counters["playing"] = GameManager::Instance()->GameState() == GameState::Playing;
}
BENCHMARK(BM_PlayFrameWith16RimObjects)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
