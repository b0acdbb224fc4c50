// The whole process, from its start to its first presented frame, against a bare SDL
// window's (BareSdlLoop, which opens what the game opens and draws nothing). Each program
// is started directly (no shell) for one frame; the clock stops when its log says "first
// frame shown", written right after presenting that frame; the time to its exit is
// reported beside it (exit_ms). Both run with the environment they are given (the renderer
// SDL picks; the audio device there is). Target: 100 ms to the first frame.
//
// It needs a display; run it from a Release build under Xvfb, started with -noreset (a
// desktop's display server does not reset itself each time its last client leaves, which
// Xvfb otherwise does between two launches, holding up the next one's connection):
//   scripts/build release
//   xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" build/release/bench/StartupBench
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
#include "bench/Spread.h"

namespace {

void Measure(benchmark::State& state, const std::vector<std::string>& words) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run -a");
        return;
    }
    // One launch first, not counted: later ones find the program's files in the disk cache
    // and the X server past its first client, as on a desktop that has run programs before.
    bench::ProgramRun::Of(words, {});
    std::vector<double> firstFrames, exits;
    for (auto _ : state) {
        const std::optional<bench::ProgramRun> run = bench::ProgramRun::Of(words, {});
        if (!run || run->firstFrameSeconds < 0) {
            state.SkipWithError(("the program failed to start, show a frame or exit cleanly: " + words[0]).c_str());
            break;
        }
        state.SetIterationTime(run->firstFrameSeconds);
        firstFrames.push_back(run->firstFrameSeconds * 1e3);
        exits.push_back(run->exitSeconds * 1e3);
    }
    const bench::Spread first = bench::Spread::Of(firstFrames);
    state.counters["first_frame_ms"] = first.mean;
    state.counters["first_frame_ms_spread"] = first.deviation;
    state.counters["exit_ms"] = bench::Spread::Of(exits).mean;
}

void BM_Startup(benchmark::State& state) {
    char folder[] = "/tmp/rimshot-startup-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("cannot make a data folder");
        return;
    }
    Measure(state, {bench::ProgramRun::Game(), "--frames", "1", "--data-dir", folder});
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void BM_BareSdlWindowStartup(benchmark::State& state) { Measure(state, {bench::ProgramRun::Bare(), "1", "none"}); }

BENCHMARK(BM_Startup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BareSdlWindowStartup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
