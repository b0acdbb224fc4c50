#include <benchmark/benchmark.h>

#include "engine/audio/ClipLibrary.h"
#include "sound/SoundLibrary.h"
#include "sound/music/BackgroundMusic.h"

// Making every sound of the game at start-up, on one core; budget 30 ms in a Release build.
static void BuildAllSounds(benchmark::State& state) {
    for (auto _ : state) {
        sound::SoundLibrary::BuildAll();
        benchmark::DoNotOptimize(engine::ClipLibrary::Count());
    }
    engine::ClipLibrary::Clear();
}
BENCHMARK(BuildAllSounds)->Unit(benchmark::kMillisecond);

// The background tune alone, the largest share of the build.
static void RenderBackgroundMusic(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(sound::BackgroundMusic::Render("music"));
}
BENCHMARK(RenderBackgroundMusic)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
