#pragma once
#include <string>

// Keeps a second copy of the game off a data folder: an exclusive flock on
// <folder>/rimshot.lock, held until the process ends. The system releases it however the
// process ends, a kill included, so a lock left behind never blocks the next start.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "rimshot.lock";

    enum class Outcome {
        Held,       // this process holds the folder
        Busy,       // another process holds it
        ReadOnly,   // the folder cannot be written and holds no lock file: no copy can save there
        Unlockable  // the lock file cannot be made or opened: `problem` says why
    };
    // Creates the folder when missing. Taking a folder this process already holds is Held.
    static Outcome Take(const std::string& folder, std::string& problem);
};
