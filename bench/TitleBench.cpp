// The title left open: one headless frame of it (nothing drawn), and the part of it that
// shows the day's missions and streak, which redraws only when they change or the local day
// turns.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameSession.h"
#include "art/ArtLibrary.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Runtime.h"
#include "engine/headless/ManualClock.h"
#include "engine/prefs/Preferences.h"
#include "screens/MissionBoard.h"
#include "sound/SoundLibrary.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The program's gameplay scene on a fresh in-memory store, its title up and settled.
struct OpenTitle {
    OpenTitle() {
        engine::EngineContext::Reset();
        art::ArtLibrary::BuildAll();
        sound::SoundLibrary::BuildAll();
        engine::Preferences::Use(engine::PreferenceStore::InMemory());
        GameSession::Start(runtime, Options{});
        for (int i = 0; i < 120; ++i) runtime.Frame(kFrame);
    }
    engine::Runtime runtime{std::make_unique<engine::ManualClock>()};
};

void BM_TitleFrame(benchmark::State& state) {
    OpenTitle title;
    for (auto _ : state) title.runtime.Frame(kFrame);
    state.counters["objects"] = static_cast<double>(title.runtime.LiveObjectCount());
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMicrosecond);

void BM_TitleMissionBoardUpdate(benchmark::State& state) {
    OpenTitle title;
    MissionBoard* board = title.runtime.FindFirstOfType<MissionBoard>();
    if (!board) return state.SkipWithError("no mission board on the title");
    for (auto _ : state) board->Update();
}
BENCHMARK(BM_TitleMissionBoardUpdate)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
