#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/ClipLibrary.h"
#include "sound/SoundLibrary.h"
#include "sound/SoundNames.h"
#include "sound/music/BackgroundMusic.h"
#include "sound/music/TuneStream.h"

// Every effect of the game made, on one core, as a run that plays each once makes them
// (each when first played, on the thread that plays it); the counter is the dearest one.
static void MakeEveryEffect(benchmark::State& state) {
    double dearest = 0;
    for (auto _ : state) {
        sound::SoundLibrary::BuildAll();
        for (std::string_view name : sound::names::kEffects) {
            const auto started = std::chrono::steady_clock::now();
            engine::ClipLibrary::Find(std::string(name))->stream->Prepare();
            dearest = std::max(dearest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
        }
    }
    state.counters["dearest_ms"] = dearest;
    engine::ClipLibrary::Clear();
}
BENCHMARK(MakeEveryEffect)->Unit(benchmark::kMillisecond);

// The background tune alone, the largest share of the build.
static void RenderBackgroundMusic(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(sound::BackgroundMusic::Render("music"));
}
BENCHMARK(RenderBackgroundMusic)->Unit(benchmark::kMillisecond);

// Making the streamed tune ready to play (its sheet; the notes come as it plays): what the
// web build's frame that prepares it spends, on one core there.
static void PrepareBackgroundMusic(benchmark::State& state) {
    for (auto _ : state) sound::TuneStream::Clip("music").stream->Prepare();
}
BENCHMARK(PrepareBackgroundMusic)->Unit(benchmark::kMillisecond);

// The streamed tune as the mixer plays it: the whole song read in stretches of 1024
// frames, its notes made as the stretches meet them; the counter is the CPU time spent per
// second of music.
static void StreamBackgroundMusic(benchmark::State& state) {
    const engine::AudioClip tune = sound::TuneStream::Clip("music");
    tune.stream->Prepare();
    constexpr std::size_t kStretch = 1024;
    std::vector<std::int16_t> out(2 * kStretch);
    for (auto _ : state)
        for (std::size_t at = 0; at < tune.Frames(); at += kStretch)
            tune.stream->Read(at, std::min(kStretch, tune.Frames() - at), out.data());
    state.counters["cpu_s_per_music_s"] = benchmark::Counter(
        tune.LengthSeconds(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(StreamBackgroundMusic)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
