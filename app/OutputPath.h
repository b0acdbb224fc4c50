#pragma once
#include <string>

// Checks a file the program is asked to write (--screenshot, --report) before it opens it:
// the store's own files and the data folder's lock are never written over (that would lose
// the player's progress at the next start), and something other than a regular file (a FIFO
// with no reader would block for ever, a device, a folder) is refused at once.
class OutputPath {
public:
    // Why `path`, given as `option`, must not be written; empty when it may be. `store` is the
    // preference store's file (empty when it keeps none) and `lock` the data folder's lock
    // file (empty when there is none).
    static std::string Refusal(const std::string& option, const std::string& path, const std::string& store,
                               const std::string& lock);
};
