// The game's frame of play in a window with 10 and with 60 knives stuck in the turning target
// (KnivesInPlay: a normal stage in play, no throw, no fade), against the floor (BareSdlLoop
// floor: a finished frame copied to the window and presented) in the same run, at 450 x 800
// and at 1080 x 1920. The figures are those of WindowFrameCost: the program's CPU and its X
// server's a frame presented (cpu_us, x_us, total_us), the runs failing when fewer than 95 %
// of their frames were shown. A stuck knife's cost is (total_us of 60 - of 10) / 50; the goal
// is 60 knives at most 1.25 times 10.
//
// Run it from a Release build; it needs Xvfb, not a display:
//   build/release/bench/KnivesFrameBench
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/ProgramRun.h"
#include "bench/WindowFrameCost.h"

namespace {

using bench::window_frame::Bare;
using bench::window_frame::Measure;
using bench::window_frame::Size;

// KnivesInPlay with range(2) knives, at the benchmark's size.
void BM_KnivesInPlayFrame(benchmark::State& state) {
    const std::string size = Size(state);
    const std::string knives = std::to_string(state.range(2));
    Measure(state, [&](int frames) {
        return std::vector<std::string>{bench::ProgramRun::BenchFolder() + "/KnivesInPlay", std::to_string(frames), knives, size};
    });
}

void BM_FloorFrame(benchmark::State& state) { Bare(state, "floor"); }

// The floor and the two knife counts alternate, so that all meet the machine in much the
// same state.
BENCHMARK(BM_FloorFrame)->Args({450, 800})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KnivesInPlayFrame)->Args({450, 800, 10})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KnivesInPlayFrame)->Args({450, 800, 60})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorFrame)->Args({1080, 1920})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KnivesInPlayFrame)->Args({1080, 1920, 10})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KnivesInPlayFrame)->Args({1080, 1920, 60})->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
