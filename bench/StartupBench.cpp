// The whole process, from start to its first presented frame: the built program is started
// (directly, no shell) with --frames 1, which opens the window, runs and presents one frame
// and exits. The clock stops when its log says "first frame shown", which it writes right
// after presenting that frame; the time to its exit is reported beside it (exit_ms).
// Target: 100 ms to the first frame.
//
// It needs a display; run it from a Release build under Xvfb, started with -noreset (a
// desktop's display server does not reset itself each time its last client leaves, which
// Xvfb otherwise does between two launches, holding up the next one's connection):
//   scripts/build release
//   xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" build/release/bench/StartupBench
// The program is the rimshot beside the bench folder, or RIMSHOT_PROGRAM. BM_Startup lets
// the program pick its renderer (the software one where there is no graphics device);
// BM_StartupSoftware asks for the software renderer through SDL_RENDER_DRIVER.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <optional>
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

// The seconds from a launch to its first frame and to its exit.
struct Launch {
    double firstFrame = 0;
    double exit = 0;
};

bool ShowedFirstFrame(int fd) {
    std::string log;
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) {
        log.append(buffer, static_cast<std::size_t>(got));
        if (log.find("first frame shown") != std::string::npos) return true;
    }
    return false;
}

void Drain(int fd) {
    char buffer[4096];
    while (read(fd, buffer, sizeof buffer) > 0) {
    }
}

// Launches the program once and waits for it; nullopt when it could not start, never
// showed its first frame or failed.
std::optional<Launch> LaunchOnce(const std::string& program, const std::vector<std::string>& environment,
                                 const std::string& dataDir) {
    std::vector<std::string> words{program, "--frames", "1", "--data-dir", dataDir};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables(environment);
    for (char** e = environ; *e; ++e) variables.push_back(*e);
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    int log[2];
    if (pipe(log) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, log[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, log[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(log[1]);
    const auto since = [start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    Launch launch;
    const bool shown = started && ShowedFirstFrame(log[0]);
    launch.firstFrame = since();
    Drain(log[0]);
    close(log[0]);
    int status = 0;
    const bool exited = started && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    launch.exit = since();
    if (!shown || !exited) return std::nullopt;
    return launch;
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
    // One launch first, not counted: later ones find the program's files in the disk cache
    // and the X server past its first client, as on a desktop that has run programs before.
    LaunchOnce(program, environment, folder);
    double exits = 0;
    for (auto _ : state) {
        const std::optional<Launch> launch = LaunchOnce(program, environment, folder);
        if (!launch) {
            state.SkipWithError(("the program failed to start, show a frame or exit cleanly: " + program).c_str());
            break;
        }
        state.SetIterationTime(launch->firstFrame);
        exits += launch->exit;
    }
    state.counters["exit_ms"] = benchmark::Counter(exits * 1e3 / std::max<double>(1, state.iterations()));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void BM_Startup(benchmark::State& state) { Measure(state, {}); }
void BM_StartupSoftware(benchmark::State& state) { Measure(state, {"SDL_RENDER_DRIVER=software"}); }

BENCHMARK(BM_Startup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupSoftware)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
