#include <benchmark/benchmark.h>

#include <string>

#include "art/ArtLibrary.h"
#include "art/PictureNames.h"
#include "engine/render/PictureLibrary.h"

// The pictures every run shows drawn on the cores and the rest registered, as the program
// does once at start-up.
static void BuildAllPictures(benchmark::State& state) {
    for (auto _ : state) {
        art::ArtLibrary::BuildAll();
        benchmark::DoNotOptimize(engine::PictureLibrary::Count());
    }
    state.SetLabel(std::to_string(engine::PictureLibrary::MadeCount()) + " of " +
                   std::to_string(engine::PictureLibrary::Count()) + " pictures made");
}
BENCHMARK(BuildAllPictures)->Unit(benchmark::kMillisecond);

// A boss disc and its pieces, made on the main thread when a stage first asks for it:
// what that stage's first frame spends on it.
static void OneBossWhenFirstAsked(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        art::ArtLibrary::BuildAll();
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine::PictureLibrary::Find(art::PictureNames::Bosses[0]));
    }
}
BENCHMARK(OneBossWhenFirstAsked)->Unit(benchmark::kMillisecond);

// The window icon at a typical desktop size.
static void AppIcon256(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(art::ArtLibrary::AppIcon(256).rgba.data());
}
BENCHMARK(AppIcon256)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
