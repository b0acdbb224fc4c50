// Peak resident memory (VmHWM: the kernel's ru_maxrss of the child, read at its exit) of the
// game against a bare SDL window that opens what the game opens (BareSdlLoop: SDL's video
// and audio, SDL_ttf with the same fonts, SDL_mixer on a device), each started directly
// for 300 frames in a 450 x 800 window with SDL's software renderer and dummy audio driver.
// The game runs its autoplayed demo (the gameplay scene in play); headless, it plays the
// demo's first 60000 frames (over 16 minutes of play, many stages) on the virtual clock, no
// window or audio device: long enough for what a run keeps (the bounded record of sound
// calls among it) to reach its steady size, as in a simulation of many stages. A window's
// run counts only when it showed 95 % of its frames and was never held still (ShownFrames).
//
// It needs a display; run it from a Release build under Xvfb:
//   xvfb-run -a build/release/bench/MemoryBench
// The programs are the rimshot beside the bench folder (or RIMSHOT_PROGRAM) and the
// BareSdlLoop beside this benchmark.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/ProgramRun.h"
#include "bench/ShownFrames.h"

namespace {

void Measure(benchmark::State& state, std::vector<std::string> words, bool needsDisplay = true) {
    if (needsDisplay && !std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run -a");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        const std::optional<bench::ProgramRun> run =
            bench::ProgramRun::Of(words, {"SDL_RENDER_DRIVER=software", "SDL_AUDIODRIVER=dummy"});
        if (!run) {
            state.SkipWithError(("the program failed to start or exited with an error: " + words[0]).c_str());
            return;
        }
        const std::optional<bench::ShownFrames> shown = bench::ShownFrames::Of(run->log);
        const std::string fault = !needsDisplay ? "" : shown ? shown->Fault() : "the program did not tell its frames";
        if (!fault.empty()) {
            state.SkipWithError(fault.c_str());
            return;
        }
        peak = std::max(peak, run->peakResidentMib);
    }
    state.counters["peak_rss_mib"] = peak;
}

// The game with a fresh data folder of its own, after `options`.
void MeasureGame(benchmark::State& state, std::vector<std::string> options, bool needsDisplay) {
    char folder[] = "/tmp/rimshot-memory-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("cannot make a data folder");
        return;
    }
    options.insert(options.begin(), bench::ProgramRun::Game());
    options.insert(options.end(), {"--data-dir", folder});
    Measure(state, options, needsDisplay);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void BM_GameWindow(benchmark::State& state) { MeasureGame(state, {"--autoplay", "--seed", "1", "--frames", "300"}, true); }
void BM_GameHeadless(benchmark::State& state) {
    MeasureGame(state, {"--headless", "--autoplay", "--seed", "1", "--frames", "60000"}, false);
}
void BM_BareSdlWindow(benchmark::State& state) { Measure(state, {bench::ProgramRun::Bare(), "300", "none"}); }

BENCHMARK(BM_GameWindow)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameHeadless)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSdlWindow)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
