#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"

namespace scenes::test {

// Runs `play` in a child process and kills the child (SIGKILL) when `play` returns, or sooner
// where it calls KillAtTheNextCommit: what a player's kill does to the game. True when the
// child ended by the kill; a child that fails on the way exits instead (the test's
// assertions cannot reach the parent).
inline bool RunKilled(const std::function<void()>& play) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        play();
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// The file store in `folder` from now on, once the driver has made its fresh process state.
inline void KeepProgressIn(const std::string& folder) {
    engine::Preferences::Use(engine::PreferenceStore::OpenInFolder(folder));
}

// From now on the first write the store reports kept kills the process, at once.
inline void KillAtTheNextCommit() {
    engine::Preferences::Current().ObserveWrites([](std::string_view, std::string_view, engine::PreferenceStore::WriteStage stage) {
        if (stage == engine::PreferenceStore::WriteStage::Committed) raise(SIGKILL);
    });
}

} // namespace scenes::test
