#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "tests/engine/prefs/PreferenceStoreTestFolder.h"

extern char** environ;

namespace app::test {

// The built program run as a child process with the given arguments, started directly (no
// shell), its output kept: what a user or a script would see. Its default data folder is one
// of its own (XDG_DATA_HOME in a fresh folder), so a run without --data-dir neither touches the
// user's progress nor meets the lock of a game running on it.
struct ProgramRun {
    int status = -1;  // the exit status; -1 when it did not exit normally
    std::string out;
    std::string err;

    static ProgramRun Of(const std::vector<std::string>& args) {
        engine::test::PreferenceStoreTestFolder folder;
        const std::string outFile = folder / "stdout", errFile = folder / "stderr";
        std::vector<std::string> words{RIMSHOT_BINARY};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        std::vector<std::string> variables{"XDG_DATA_HOME=" + (folder / "data")};
        for (char** variable = environ; *variable; ++variable)
            if (std::string_view(*variable).rfind("XDG_DATA_HOME=", 0) != 0) variables.emplace_back(*variable);
        std::vector<char*> envp;
        for (std::string& variable : variables) envp.push_back(variable.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ProgramRun run;
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
            int wstatus = 0;
            if (waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
        }
        posix_spawn_file_actions_destroy(&actions);
        run.out = engine::test::PreferenceStoreTestFolder::Read(outFile);
        run.err = engine::test::PreferenceStoreTestFolder::Read(errFile);
        return run;
    }

    // A number of the headless run's JSON line by its key; -1 when it is not there.
    long long Figure(const std::string& key) const {
        std::smatch match;
        if (!std::regex_search(out, match, std::regex("\"" + key + "\":(-?[0-9]+)"))) return -1;
        return std::stoll(match[1]);
    }
};

} // namespace app::test
