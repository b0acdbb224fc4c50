#pragma once
// The CPU of a frame in a window, all threads counted, the X server's beside it, for the
// window benchmarks (WindowFrameBench, KnivesFrameBench).
//
// Each subject is run as its own process at 60 frames a second in a window drawn by SDL's
// software renderer (SDL_RENDER_DRIVER=software), with SDL's dummy audio driver, twice: for
// kShort and for kLong frames, on an X server the benchmark starts (PrivateXServer) and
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
#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench/PrivateXServer.h"
#include "bench/ProgramRun.h"
#include "bench/ShownFrames.h"
#include "bench/Spread.h"

namespace bench::window_frame {

constexpr int kShort = 120, kLong = 720, kRepeats = 3;
inline const std::vector<std::string> kEnvironment{"SDL_RENDER_DRIVER=software", "SDL_AUDIODRIVER=dummy"};

// The command of a subject that runs `frames` frames.
using Command = std::function<std::vector<std::string>(int frames)>;

// The server all subjects draw on, big enough for the tall window.
inline bench::PrivateXServer* Server() { return bench::PrivateXServer::Shared("1200x2000x24"); }

// A run of the subject, with the server's CPU over it; empty, and `error` why, when it failed,
// presented too few of its frames or was held still.
struct Run {
    bench::ProgramRun program;
    double serverSeconds = 0;
    long presented = 0;
};
inline std::optional<Run> RunOf(const Command& command, int frames, std::string& error) {
    const double before = Server()->CpuSeconds();
    std::optional<bench::ProgramRun> program = bench::ProgramRun::Of(command(frames), kEnvironment);
    if (!program) {
        error = "the program failed to start or exited with an error: " + command(1)[0];
        return std::nullopt;
    }
    const std::optional<bench::ShownFrames> shown = bench::ShownFrames::Of(program->log);
    if (!shown) {
        error = "the program did not tell the frames it presented";
        return std::nullopt;
    }
    error = shown->ran < frames ? "it ran only " + std::to_string(shown->ran) + " frames" : shown->Fault();
    if (!error.empty()) return std::nullopt;
    return Run{*program, Server()->CpuSeconds() - before, shown->presented};
}

inline void Measure(benchmark::State& state, const Command& command) {
    if (!Server()) {
        state.SkipWithError("cannot start Xvfb");
        return;
    }
    std::vector<double> program, server, total;
    for (auto _ : state) {
        for (int repeat = 0; repeat < kRepeats; ++repeat) {
            std::string error;
            const std::optional<Run> brief = RunOf(command, kShort, error);
            const std::optional<Run> full = brief ? RunOf(command, kLong, error) : std::nullopt;
            if (!full) {
                state.SkipWithError(error.c_str());
                return;
            }
            const auto frames = static_cast<double>(full->presented - brief->presented);
            program.push_back((full->program.cpuSeconds - brief->program.cpuSeconds) / frames * 1e6);
            server.push_back((full->serverSeconds - brief->serverSeconds) / frames * 1e6);
            total.push_back(program.back() + server.back());
        }
    }
    const auto put = [&](const char* name, const std::vector<double>& figures) {
        const bench::Spread spread = bench::Spread::Of(figures);
        state.counters[name] = spread.mean;
        state.counters[std::string(name) + "_spread"] = spread.deviation;
    };
    put("cpu_us", program);
    put("x_us", server);
    put("total_us", total);
}

inline std::string Size(const benchmark::State& state) {
    return std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
}

// BareSdlLoop drawing its frames `way`, at the benchmark's size.
inline void Bare(benchmark::State& state, const char* way) {
    const std::string size = Size(state);
    Measure(state, [&](int frames) {
        return std::vector<std::string>{bench::ProgramRun::Bare(), std::to_string(frames), way, size};
    });
}

} // namespace bench::window_frame
