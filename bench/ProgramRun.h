#pragma once
// Runs a program to its end as a benchmark's subject: started directly (no shell), its
// stdout thrown away, its stderr read for the log line "first frame shown"; what the kernel
// counted for it (all its threads) is read when it exits.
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

    // Runs `words` with `environment` set over this process's own; nullopt when it could
    // not start or did not exit with status 0.
    static std::optional<ProgramRun> Of(std::vector<std::string> words, std::vector<std::string> environment) {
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
        const auto start = std::chrono::steady_clock::now();
        const auto since = [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
        pid_t pid = 0;
        const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(log[1]);
        ProgramRun run;
        std::string text;
        char buffer[4096];
        for (ssize_t got; started && (got = read(log[0], buffer, sizeof buffer)) > 0;) {
            text.append(buffer, static_cast<std::size_t>(got));
            if (run.firstFrameSeconds < 0 && text.find("first frame shown") != std::string::npos)
                run.firstFrameSeconds = since();
        }
        close(log[0]);
        run.log = text;
        int status = 0;
        rusage usage{};
        if (!started || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return std::nullopt;
        run.exitSeconds = since();
        const auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
        run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
        run.peakResidentMib = static_cast<double>(usage.ru_maxrss) / 1024;
        return run;
    }
};

} // namespace bench
