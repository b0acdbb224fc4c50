// The whole process, from start to its first presented frame: the built program is started
// (directly, no shell) with --frames 1, which opens the window, runs and presents one frame
// and exits; the time is that of the whole launch until it has exited. Target: 100 ms.
//
// It needs a display; run it from a Release build under Xvfb:
//   cmake -S . -B /tmp/build-render-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DRIMSHOT_BENCH=ON
//   cmake --build /tmp/build-render-rel
//   xvfb-run -a /tmp/build-render-rel/bench/StartupBench
// The program is the rimshot beside the bench folder, or RIMSHOT_PROGRAM. BM_Startup lets
// SDL pick its renderer (under Xvfb an OpenGL one on Mesa's CPU rasteriser);
// BM_StartupSoftware asks for the software renderer through SDL_RENDER_DRIVER.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string ProgramPath() {
    if (const char* given = std::getenv("RIMSHOT_PROGRAM")) return given;
    char self[PATH_MAX] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path = length > 0 ? std::string(self, static_cast<std::size_t>(length)) : std::string();
    path = path.substr(0, path.rfind('/'));         // .../bench
    return path.substr(0, path.rfind('/')) + "/rimshot";
}

// Launches the program once and waits for it; false when it could not start or failed.
bool Launch(const std::string& program, const std::vector<std::string>& environment, const std::string& dataDir) {
    std::vector<std::string> words{program, "--frames", "1", "--data-dir", dataDir};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables(environment);
    for (char** e = environ; *e; ++e) variables.push_back(*e);
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return started && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Measure(benchmark::State& state, const std::vector<std::string>& environment) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run -a");
        return;
    }
    const std::string program = ProgramPath();
    char folder[] = "/tmp/rimshot-startup-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("cannot make a data folder");
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!Launch(program, environment, folder)) {
            state.SkipWithError(("the program failed to start or exited with an error: " + program).c_str());
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void BM_Startup(benchmark::State& state) { Measure(state, {}); }
void BM_StartupSoftware(benchmark::State& state) { Measure(state, {"SDL_RENDER_DRIVER=software"}); }

BENCHMARK(BM_Startup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupSoftware)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
