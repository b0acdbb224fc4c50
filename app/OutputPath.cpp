#include "app/OutputPath.h"

#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "engine/platform/ShownText.h"

namespace {
namespace fs = std::filesystem;

// The path with its folders' links resolved, so two names of one file compare equal.
fs::path Resolved(const std::string& path) {
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? fs::path(path).lexically_normal() : resolved;
}

// The same file: the same resolved name, or (for files that exist) the same inode, which a
// hard or symbolic link to it shares.
bool SameFile(const std::string& path, const std::string& other) {
    if (Resolved(path) == Resolved(other)) return true;
    struct stat mine {}, theirs {};
    return stat(path.c_str(), &mine) == 0 && stat(other.c_str(), &theirs) == 0 && mine.st_dev == theirs.st_dev &&
           mine.st_ino == theirs.st_ino;
}
} // namespace

std::string OutputPath::Refusal(const std::string& option, const std::string& path, const std::string& store,
                                const std::string& lock) {
    const std::string named = option + " '" + engine::ShownText::Of(path) + "'";
    std::vector<std::string> guarded;
    if (!store.empty())
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) guarded.push_back(store + suffix);
    if (!lock.empty()) guarded.push_back(lock);
    for (const std::string& file : guarded)
        if (SameFile(path, file))
            return named + " is " + (file == lock ? "the lock of the game's saved progress ('" : "the game's saved progress ('") +
                   engine::ShownText::Of(file) + "'); writing it would lose the progress: give another file";
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        return named + " is not a regular file: give a file to write";
    return "";
}
