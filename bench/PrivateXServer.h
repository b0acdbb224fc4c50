#pragma once
// An X server of the benchmark's own (Xvfb), so that its CPU can be counted beside the
// program's: started on a display it picks itself (-displayfd), listening on no network
// port, never resetting between clients; DISPLAY names it for the programs this process
// starts while it lives. Its CPU time is read from /proc. Given a folder, it keeps its
// screen there as a file (Xvfb's -fbdir, "Xvfb_screen0", an XWD image) that another
// process can map and read as the server draws.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

class PrivateXServer {
public:
    // Null when Xvfb cannot start; the screen is `screen` ("WxHxDEPTH"), kept in the file
    // `screenFolder`/Xvfb_screen0 when a folder is given.
    static std::optional<PrivateXServer> Start(const std::string& screen, const std::string& screenFolder = "") {
        int chosen[2];
        if (pipe(chosen) != 0) return std::nullopt;
        std::vector<std::string> words{"Xvfb", "-displayfd", std::to_string(chosen[1]), "-screen", "0", screen,
                                       "-nolisten", "tcp", "-noreset"};
        if (!screenFolder.empty()) words.insert(words.end(), {"-fbdir", screenFolder});
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, chosen[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const bool started = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(chosen[1]);
        std::string display;
        char c = 0;
        while (started && read(chosen[0], &c, 1) == 1 && c != '\n') display += c;
        close(chosen[0]);
        if (!started) return std::nullopt;
        if (display.empty()) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
            return std::nullopt;
        }
        setenv("DISPLAY", (":" + display).c_str(), 1);
        return PrivateXServer(pid);
    }
    // One server for the whole benchmark, started at the first call (later calls get the
    // same one, whatever they ask); null when it cannot start.
    static PrivateXServer* Shared(const std::string& screen) {
        static std::optional<PrivateXServer> server = Start(screen);
        return server ? &*server : nullptr;
    }
    PrivateXServer(PrivateXServer&& other) noexcept : pid_(other.pid_) { other.pid_ = 0; }
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;
    PrivateXServer& operator=(PrivateXServer&&) = delete;
    ~PrivateXServer() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        unsetenv("DISPLAY");
    }

    pid_t Pid() const { return pid_; }
    // User and system time the server has spent so far, in seconds.
    double CpuSeconds() const {
        std::ifstream file("/proc/" + std::to_string(pid_) + "/stat");
        const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The fields after the command's name (in parentheses, which may hold spaces):
        // utime and stime are the 12th and 13th of them.
        std::istringstream fields(stat.substr(stat.rfind(')') + 2));
        std::string field;
        double ticks = 0;
        for (int i = 1; i <= 13 && fields >> field; ++i)
            if (i >= 12) ticks += std::stod(field);
        return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

private:
    explicit PrivateXServer(pid_t pid) : pid_(pid) {}
    pid_t pid_;
};

} // namespace bench
