#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>

namespace {
// The descriptor of each folder held, open for the process's life: closing it would let go.
std::map<std::string, int>& Held() {
    static std::map<std::string, int> held;
    return held;
}

// The lock file, never followed as a link and never written; read-only where the folder
// cannot be written but the file is there. -1 with errno when neither opens; `readOnly` then
// tells a folder that cannot be written.
int OpenLockFile(const std::string& file, bool& readOnly) {
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    readOnly = fd < 0 && (errno == EACCES || errno == EROFS);
    return readOnly ? open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC) : fd;
}
} // namespace

DataFolderLock::Outcome DataFolderLock::Take(const std::string& folder, std::string& problem) {
    if (Held().count(folder)) return Outcome::Held;
    std::error_code error;
    std::filesystem::create_directories(folder, error);  // a failure is the store's to tell
    bool readOnly = false;
    const int fd = OpenLockFile((std::filesystem::path(folder) / kFileName).string(), readOnly);
    if (fd < 0 && readOnly && errno == ENOENT) return Outcome::ReadOnly;
    if (fd < 0) {
        problem = errno == ELOOP ? "it is a link" : std::strerror(errno);
        return Outcome::Unlockable;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        close(fd);
        if (why == EWOULDBLOCK) return Outcome::Busy;
        problem = std::strerror(why);
        return Outcome::Unlockable;
    }
    Held()[folder] = fd;
    return Outcome::Held;
}
