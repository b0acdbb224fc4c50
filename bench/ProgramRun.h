#pragma once
// Runs a program as a benchmark's subject: started directly (no shell), its stdout thrown
// away, its stderr read for the log line "first frame shown"; what the kernel counted for
// it (all its threads) is read when it exits. Of runs it to its end; Start and Finish let
// the benchmark act on it meanwhile.
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace bench {

struct ProgramRun {
    double firstFrameSeconds = -1;  // from the start to the log line; -1 when never written
    double exitSeconds = 0;         // from the start to the exit
    double cpuSeconds = 0;          // user and system time of every thread
    double peakResidentMib = 0;     // VmHWM
    std::string log;                // all it wrote on stderr

    // This benchmark's own folder, and the game's program beside it (or RIMSHOT_PROGRAM).
    static std::string BenchFolder() {
        char self[PATH_MAX] = {};
        const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
        const std::string path = length > 0 ? std::string(self, static_cast<std::size_t>(length)) : std::string();
        return path.substr(0, path.rfind('/'));
    }
    static std::string Game() {
        if (const char* given = std::getenv("RIMSHOT_PROGRAM")) return given;
        const std::string folder = BenchFolder();
        return folder.substr(0, folder.rfind('/')) + "/rimshot";
    }
    static std::string Bare() { return BenchFolder() + "/BareSdlLoop"; }

    // A program started and not yet waited for: its log is read as far as asked.
    struct Running {
        pid_t pid = 0;
        int log = -1;
        std::chrono::steady_clock::time_point start;
        std::string text;                // its log so far
        double firstFrameSeconds = -1;

        double Since() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }
        // Reads the log until it holds `wanted`; false when the program ended first.
        bool ReadUntil(const std::string& wanted) {
            while (text.find(wanted) == std::string::npos)
                if (!ReadMore()) return false;
            return true;
        }
        void ReadToEnd() {
            while (ReadMore()) {
            }
        }

    private:
        bool ReadMore() {
            char buffer[4096];
            const ssize_t got = read(log, buffer, sizeof buffer);
            if (got <= 0) return false;
            text.append(buffer, static_cast<std::size_t>(got));
            if (firstFrameSeconds < 0 && text.find("first frame shown") != std::string::npos) firstFrameSeconds = Since();
            return true;
        }
    };

    // Starts `words` with `environment` set over this process's own; nullopt when it could
    // not start.
    static std::optional<Running> Start(std::vector<std::string> words, std::vector<std::string> environment) {
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        for (char** e = environ; *e; ++e) environment.push_back(*e);
        std::vector<char*> envp;
        for (std::string& variable : environment) envp.push_back(variable.data());
        envp.push_back(nullptr);
        int log[2];
        if (pipe(log) != 0) return std::nullopt;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, log[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, log[0]);
        Running running;
        running.start = std::chrono::steady_clock::now();
        const bool started = posix_spawn(&running.pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(log[1]);
        running.log = log[0];
        if (!started) {
            close(log[0]);
            return std::nullopt;
        }
        return running;
    }

    // Reads the rest of the log and waits for the exit; nullopt unless it exited with status 0.
    static std::optional<ProgramRun> Finish(Running& running) {
        running.ReadToEnd();
        close(running.log);
        int status = 0;
        rusage usage{};
        if (wait4(running.pid, &status, 0, &usage) != running.pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return std::nullopt;
        ProgramRun run;
        run.firstFrameSeconds = running.firstFrameSeconds;
        run.log = running.text;
        run.exitSeconds = running.Since();
        const auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
        run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
        run.peakResidentMib = static_cast<double>(usage.ru_maxrss) / 1024;
        return run;
    }

    // Runs `words` to its end (see Start and Finish).
    static std::optional<ProgramRun> Of(std::vector<std::string> words, std::vector<std::string> environment) {
        std::optional<Running> running = Start(std::move(words), std::move(environment));
        return running ? Finish(*running) : std::nullopt;
    }
};

} // namespace bench
