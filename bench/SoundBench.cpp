#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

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

// Making the streamed tune ready to play (its sheet; the notes come as it plays): what the
// web build's frame that prepares it spends, on one core there.
static void PrepareBackgroundMusic(benchmark::State& state) {
    for (auto _ : state) sound::BackgroundMusic::Stream("music").stream->Prepare();
}
BENCHMARK(PrepareBackgroundMusic)->Unit(benchmark::kMillisecond);

// The streamed tune as the mixer plays it: the whole song read in stretches of 1024
// frames, its notes made as the stretches meet them; the counter is the CPU time spent per
// second of music.
static void StreamBackgroundMusic(benchmark::State& state) {
    const engine::AudioClip tune = sound::BackgroundMusic::Stream("music");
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
