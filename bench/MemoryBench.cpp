// Resident memory of the desktop program against a bare SDL window (BareSdlWindow): each
// is started (directly, no shell) for 300 frames in a window drawn by SDL's software
// renderer, with SDL's dummy audio driver, and its peak resident set (VmHWM, the kernel's
// ru_maxrss of the child) is read when it exits. Both map the same shared libraries
// (BareSdlWindow is linked like every benchmark), so the difference is the game's own
// memory: its pictures, textures, sounds, fonts, objects and store.
//
// It needs a display; run it from a Release build under Xvfb:
//   xvfb-run -a build/release/bench/MemoryBench
// The programs are the rimshot beside the bench folder (or RIMSHOT_PROGRAM) and the
// BareSdlWindow beside this benchmark.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kFrames = "300";

// This benchmark's own folder.
std::string BenchFolder() {
    char self[PATH_MAX] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string path = length > 0 ? std::string(self, static_cast<std::size_t>(length)) : std::string();
    return path.substr(0, path.rfind('/'));
}

std::string ProgramPath() {
    if (const char* given = std::getenv("RIMSHOT_PROGRAM")) return given;
    const std::string bench = BenchFolder();
    return bench.substr(0, bench.rfind('/')) + "/rimshot";
}

// Runs the command to its end with the software renderer and silent audio; its peak
// resident set in KiB, or -1 when it could not start or failed.
long PeakResidentKib(std::vector<std::string> words) {
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables{"SDL_RENDER_DRIVER=software", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e) variables.push_back(*e);
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return usage.ru_maxrss;
}

void Measure(benchmark::State& state, const std::vector<std::string>& words) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run -a");
        return;
    }
    long peak = 0;
    for (auto _ : state) {
        peak = PeakResidentKib(words);
        if (peak < 0) {
            state.SkipWithError(("the program failed to start or exited with an error: " + words[0]).c_str());
            return;
        }
    }
    state.counters["peak_rss_mib"] = static_cast<double>(peak) / 1024;
}

void BM_DesktopProgram(benchmark::State& state) {
    char folder[] = "/tmp/rimshot-memory-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("cannot make a data folder");
        return;
    }
    Measure(state, {ProgramPath(), "--frames", kFrames, "--data-dir", folder});
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void BM_BareSdlWindow(benchmark::State& state) { Measure(state, {BenchFolder() + "/BareSdlWindow", kFrames}); }

BENCHMARK(BM_DesktopProgram)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSdlWindow)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
