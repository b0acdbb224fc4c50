// CPU per frame in a window, all threads counted: the game's autoplayed demo against a bare
// SDL loop drawing a scene of the same kind (BareSdlLoop) the cheapest way found, with
// rotated copies, and with triangles for every sprite (the game's way before it drew less).
//
// Each subject is run as its own process at 60 frames a second in a 450 x 800 window drawn
// by SDL's software renderer (SDL_RENDER_DRIVER=software), with SDL's dummy audio driver,
// twice: for kShort and for kLong frames. The difference of the two runs' CPU time (user
// and system, every thread: the kernel's count at exit), over the difference of their
// frames, is a frame's cost without the start-up and the exit. The pair is run kRepeats
// times; the counters are the mean and the standard deviation, in microseconds.
//
// The game's demo (seed 1) is the gameplay scene in play: the autoplayer presses play and throws,
// stages are cleared one after another, so the frames hold the HUD, the backdrop, the
// turning target with its knives, the effects and the fade between stages.
//
// It needs a display; run it from a Release build under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/release/bench/WindowFrameBench
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench/ProgramRun.h"
#include "bench/Spread.h"

namespace {

constexpr int kShort = 120, kLong = 720, kRepeats = 3;
const std::vector<std::string> kEnvironment{"SDL_RENDER_DRIVER=software", "SDL_AUDIODRIVER=dummy"};

// The command of a subject that runs `frames` frames.
using Command = std::function<std::vector<std::string>(int frames)>;

void Measure(benchmark::State& state, const Command& command) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run -a");
        return;
    }
    std::vector<double> perFrame;
    for (auto _ : state) {
        for (int repeat = 0; repeat < kRepeats; ++repeat) {
            const std::optional<bench::ProgramRun> brief = bench::ProgramRun::Of(command(kShort), kEnvironment);
            const std::optional<bench::ProgramRun> full = bench::ProgramRun::Of(command(kLong), kEnvironment);
            if (!brief || !full) {
                state.SkipWithError(("the program failed to start or exited with an error: " + command(1)[0]).c_str());
                return;
            }
            perFrame.push_back((full->cpuSeconds - brief->cpuSeconds) / (kLong - kShort) * 1e6);
        }
    }
    const bench::Spread spread = bench::Spread::Of(perFrame);
    state.counters["cpu_us"] = spread.mean;
    state.counters["cpu_us_spread"] = spread.deviation;
}

void BM_GameDemoFrame(benchmark::State& state) {
    char folder[] = "/tmp/rimshot-frame-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("cannot make a data folder");
        return;
    }
    Measure(state, [&](int frames) {
        return std::vector<std::string>{bench::ProgramRun::Game(), "--autoplay", "--seed", "1", "--size", "450x800", "--frames",
                                        std::to_string(frames), "--data-dir", folder};
    });
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void BM_BareCheapestFrame(benchmark::State& state) {
    Measure(state, [](int frames) { return std::vector<std::string>{bench::ProgramRun::Bare(), std::to_string(frames), "cheapest"}; });
}

void BM_BareCopiesFrame(benchmark::State& state) {
    Measure(state, [](int frames) { return std::vector<std::string>{bench::ProgramRun::Bare(), std::to_string(frames), "copies"}; });
}

void BM_BareGeometryFrame(benchmark::State& state) {
    Measure(state, [](int frames) { return std::vector<std::string>{bench::ProgramRun::Bare(), std::to_string(frames), "geometry"}; });
}

BENCHMARK(BM_GameDemoFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareCheapestFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareCopiesFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareGeometryFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
