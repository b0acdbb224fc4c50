#pragma once
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/prefs/PreferenceStoreTestFolder.h"

extern char** environ;

namespace robustness::test {

// How a child runs: as nobody it gives up root before it starts, since root writes through
// every permission; traced, it tells each write to the store on stderr (RIMSHOT_TRACE_WRITES).
struct ChildSettings {
    bool asNobody = false;
    bool traceWrites = false;
    // The largest file the child may write, in bytes (0: no limit); a write beyond it fails
    // as on a full disk (EFBIG, the signal it would raise ignored).
    long fileSizeLimit = 0;
};

// The built program as a child process, started directly (no shell) with its stdout and
// stderr in files of its own, then waited for or killed: what a player's machine would do
// to it.
class ProgramChild {
public:
    struct Ending {
        int status = -1;  // the exit status; -1 when it did not exit (killed, timed out)
        int signal = 0;   // the signal that ended it, if one did
        bool timedOut = false;
        std::string out;
        std::string err;
    };
    // The exit status of a child that could not give up root or start the program.
    static constexpr int kCannotStart = 127;

    explicit ProgramChild(const std::vector<std::string>& args, ChildSettings settings = {}) {
        std::vector<std::string> words{settings.asNobody ? ReachableCopy() : RIMSHOT_BINARY};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        std::vector<std::string> variables;
        for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
        if (settings.traceWrites) variables.emplace_back("RIMSHOT_TRACE_WRITES=1");
        std::vector<char*> envp;
        for (std::string& variable : variables) envp.push_back(variable.data());
        envp.push_back(nullptr);
        const std::string out = OutFile(), err = ErrFile();
        pid_ = fork();
        if (pid_ == 0) {
            const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (outFd < 0 || errFd < 0 || dup2(outFd, STDOUT_FILENO) < 0 || dup2(errFd, STDERR_FILENO) < 0)
                _exit(kCannotStart);
            const rlimit limit{static_cast<rlim_t>(settings.fileSizeLimit), static_cast<rlim_t>(settings.fileSizeLimit)};
            if (settings.fileSizeLimit > 0 && (signal(SIGXFSZ, SIG_IGN) == SIG_ERR || setrlimit(RLIMIT_FSIZE, &limit) != 0))
                _exit(kCannotStart);
            if (settings.asNobody && geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
                _exit(kCannotStart);
            execve(argv[0], argv.data(), envp.data());
            _exit(kCannotStart);
        }
    }
    ~ProgramChild() {
        if (pid_ > 0 && !ended_) {
            Kill();
            Wait();
        }
    }
    ProgramChild(const ProgramChild&) = delete;
    ProgramChild& operator=(const ProgramChild&) = delete;

    // Runs the program to its end; one that runs longer than the limit is killed and
    // reported as timed out.
    static Ending Run(const std::vector<std::string>& args, ChildSettings settings = {},
                      std::chrono::seconds limit = std::chrono::seconds(120)) {
        ProgramChild child(args, settings);
        return child.Wait(limit);
    }

    bool Started() const { return pid_ > 0; }
    // What the program has written to stderr so far.
    std::string ErrSoFar() const { return engine::test::PreferenceStoreTestFolder::Read(ErrFile()); }
    void Kill(int signal = SIGKILL) const {
        if (pid_ > 0) kill(pid_, signal);
    }
    Ending Wait(std::chrono::seconds limit = std::chrono::seconds(120)) {
        Ending ending;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int wstatus = 0;
        while (pid_ > 0 && !ended_) {
            const pid_t done = waitpid(pid_, &wstatus, WNOHANG);
            if (done == pid_ || done < 0) {
                ended_ = true;
                break;
            }
            if (std::chrono::steady_clock::now() > deadline && !ending.timedOut) {
                ending.timedOut = true;
                Kill();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (WIFEXITED(wstatus)) ending.status = WEXITSTATUS(wstatus);
        if (WIFSIGNALED(wstatus)) ending.signal = WTERMSIG(wstatus);
        ending.out = engine::test::PreferenceStoreTestFolder::Read(OutFile());
        ending.err = ErrSoFar();
        return ending;
    }

private:
    // The program copied to a folder of its own that every user may enter, so that nobody can
    // run it wherever the build lies (a checkout in a folder only its owner may enter).
    std::string ReachableCopy() const {
        namespace fs = std::filesystem;
        const std::string copy = program_ / "rimshot";
        std::error_code error;
        fs::permissions(program_.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                             fs::perms::others_read | fs::perms::others_exec, error);
        fs::copy_file(RIMSHOT_BINARY, copy, fs::copy_options::overwrite_existing, error);
        return copy;
    }

    std::string OutFile() const { return files_ / "stdout"; }
    std::string ErrFile() const { return files_ / "stderr"; }

    engine::test::PreferenceStoreTestFolder files_, program_;
    pid_t pid_ = -1;
    bool ended_ = false;
};

} // namespace robustness::test
