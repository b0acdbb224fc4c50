// CPU per frame in a window, all threads counted, the X server's beside it: the game's
// autoplayed demo against the floor (BareSdlLoop floor: a finished frame copied to the window
// and presented, the least a frame can cost) at 450 x 800 and at 1080 x 1920, and against a
// bare SDL loop drawing a scene of the game's kind (BareSdlLoop) the cheapest way found, with
// rotated copies, and with triangles for every sprite (the game's way before it drew less).
//
// Each subject is run as its own process at 60 frames a second in a window drawn by SDL's
// software renderer (SDL_RENDER_DRIVER=software), with SDL's dummy audio driver, twice: for
// kShort and for kLong frames, on an X server this benchmark starts (PrivateXServer) and
// nothing else uses. The difference of the two runs' CPU time (user and system, every
// thread: the kernel's count at exit; the server's from /proc), over the difference of their
// frames, is a frame's cost without the start-up and the exit. The pair is run kRepeats
// times; the counters are the mean and the standard deviation, in microseconds: cpu_us the
// program's, x_us the server's, total_us both.
//
// A run counts only when at least 95 % of the frames it ran were shown (presented, or left
// as they were since the window showed their picture already) and none was run with the game
// held still (paused or in the background): the subjects tell them at their end ("frames run
// N, presented P, unchanged U, held still S"); otherwise the benchmark fails. The cost is per
// frame presented.
//
// The game's demo (seed 1) is the gameplay scene in play: the autoplayer presses play and throws,
// stages are cleared one after another, so the frames hold the HUD, the backdrop, the
// turning target with its knives, the effects and the fade between stages.
//
// Run it from a Release build; it needs Xvfb, not a display:
//   build/release/bench/WindowFrameBench
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/ProgramRun.h"
#include "bench/WindowFrameCost.h"

namespace {

using bench::window_frame::Bare;
using bench::window_frame::Measure;
using bench::window_frame::Size;

void BM_GameDemoFrame(benchmark::State& state) {
    char folder[] = "/tmp/rimshot-frame-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("cannot make a data folder");
        return;
    }
    const std::string size = Size(state);
    Measure(state, [&](int frames) {
        return std::vector<std::string>{bench::ProgramRun::Game(), "--autoplay", "--seed", "1", "--size", size, "--frames",
                                        std::to_string(frames), "--data-dir", folder};
    });
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void BM_FloorFrame(benchmark::State& state) { Bare(state, "floor"); }
void BM_BareCheapestFrame(benchmark::State& state) { Bare(state, "cheapest"); }
void BM_BareCopiesFrame(benchmark::State& state) { Bare(state, "copies"); }
void BM_BareGeometryFrame(benchmark::State& state) { Bare(state, "geometry"); }

// The floor and the game alternate, so that both meet the machine in much the same state.
BENCHMARK(BM_FloorFrame)->Args({450, 800})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameDemoFrame)->Args({450, 800})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorFrame)->Args({1080, 1920})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameDemoFrame)->Args({1080, 1920})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareCheapestFrame)->Args({450, 800})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareCopiesFrame)->Args({450, 800})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareGeometryFrame)->Args({450, 800})->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
