#include <benchmark/benchmark.h>

#include "art/ArtLibrary.h"
#include "engine/render/PictureLibrary.h"

// Every picture of the game, drawn and registered, as the program does once at start-up.
static void BuildAllPictures(benchmark::State& state) {
    for (auto _ : state) {
        art::ArtLibrary::BuildAll();
        benchmark::DoNotOptimize(engine::PictureLibrary::Count());
    }
    state.SetLabel(std::to_string(engine::PictureLibrary::Count()) + " pictures");
}
BENCHMARK(BuildAllPictures)->Unit(benchmark::kMillisecond);

// The window icon at a typical desktop size.
static void AppIcon256(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(art::ArtLibrary::AppIcon(256).rgba.data());
}
BENCHMARK(AppIcon256)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
