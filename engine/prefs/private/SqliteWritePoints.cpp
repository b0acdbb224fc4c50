/*
 * Slips a layer between SQLite and its default file layer (VFS), so that each write, truncation,
 * sync and deletion SQLite asks for passes through one counter before it is carried out. Opening a
 * file wraps the base layer's file object in a counting one, whose methods hand each call on to
 * the object behind it. The counter, the kill number and the base layer are shared by the whole
 * process. Installation has to come before a store opens, since a connection keeps the layer it
 * was opened with.
 */
#include "engine/prefs/private/SqliteWritePoints.h"

#include <sqlite3.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

constexpr const char* kTraceVariable = "RIMSHOT_TRACE_STORE_IO";
constexpr const char* kKillVariable = "RIMSHOT_KILL_AT_STORE_WRITE";

sqlite3_vfs* base = nullptr;
// Static because SQLite keeps the pointer it is given at registration.
sqlite3_vfs counting;
bool tracing = false;
// 0 kills at no point, as the count is already 1 when it is first compared.
long long killAt = 0;
long long points = 0;

// A file of the counting layer: its name, then SQLite's own file of the base layer.
struct File {
    // Has to stay the first member: SQLite holds a pointer to this part, and Of() casts it back to
    // the whole File.
    sqlite3_file file;
    const char* name;
    // The inner file starts right behind this struct in the same block, which SQLite allocates by
    // szOsFile.
    sqlite3_file* Inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
sqlite3_file* Inner(sqlite3_file* file) { return Of(file).Inner(); }

const char* BaseName(const char* path) {
    const char* slash = path ? std::strrchr(path, '/') : nullptr;
    return slash ? slash + 1 : path ? path : "(temporary)";
}

// Runs before the change is passed on. With a kill number of 3, two changes have reached the base
// layer, and the third is traced but not made.
void Point(const char* change, const char* path) {
    ++points;
    if (tracing) std::fprintf(stderr, "rimshot io: %lld %s %s\n", points, change, BaseName(path));
    if (points == killAt) raise(SIGKILL);
}

int Close(sqlite3_file* file) { return Inner(file)->pMethods->xClose(Inner(file)); }
int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    return Inner(file)->pMethods->xRead(Inner(file), data, amount, offset);
}
int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    Point("write", Of(file).name);
    return Inner(file)->pMethods->xWrite(Inner(file), data, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    Point("truncate", Of(file).name);
    return Inner(file)->pMethods->xTruncate(Inner(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    Point("sync", Of(file).name);
    return Inner(file)->pMethods->xSync(Inner(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return Inner(file)->pMethods->xFileSize(Inner(file), size); }
int Lock(sqlite3_file* file, int level) { return Inner(file)->pMethods->xLock(Inner(file), level); }
int Unlock(sqlite3_file* file, int level) { return Inner(file)->pMethods->xUnlock(Inner(file), level); }
int CheckReservedLock(sqlite3_file* file, int* held) {
    return Inner(file)->pMethods->xCheckReservedLock(Inner(file), held);
}
int FileControl(sqlite3_file* file, int op, void* argument) {
    return Inner(file)->pMethods->xFileControl(Inner(file), op, argument);
}
int SectorSize(sqlite3_file* file) { return Inner(file)->pMethods->xSectorSize(Inner(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return Inner(file)->pMethods->xDeviceCharacteristics(Inner(file)); }
// Hands out the base layer's own mapping, so what SQLite stores in shared memory is not counted.
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** map) {
    return Inner(file)->pMethods->xShmMap(Inner(file), region, size, extend, map);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return Inner(file)->pMethods->xShmLock(Inner(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) { Inner(file)->pMethods->xShmBarrier(Inner(file)); }
int ShmUnmap(sqlite3_file* file, int deleteFlag) { return Inner(file)->pMethods->xShmUnmap(Inner(file), deleteFlag); }

// The methods of version 2 (shared memory); SQLite asks for a memory map (version 3) only
// of files whose methods offer it.
const sqlite3_io_methods kMethods = {2,        Close,       Read,          Write,     Truncate,
                                     Sync,     FileSize,    Lock,          Unlock,    CheckReservedLock,
                                     FileControl, SectorSize, DeviceCharacteristics, ShmMap, ShmLock,
                                     ShmBarrier, ShmUnmap,   nullptr,       nullptr};

// SQLite calls xClose whenever pMethods is set, even after a failed open. The outer methods are
// therefore set only if the base layer set its own, whatever the result code.
int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File& counted = Of(file);
    counted.name = name;
    counted.file.pMethods = nullptr;
    const int code = base->xOpen(base, name, counted.Inner(), flags, outFlags);
    if (counted.Inner()->pMethods) counted.file.pMethods = &kMethods;
    return code;
}

int Delete(sqlite3_vfs*, const char* name, int syncFolder) {
    Point("delete", name);
    return base->xDelete(base, name, syncFolder);
}
} // namespace

void SqliteWritePoints::InstallFromEnvironment() {
    static bool installed = false;
    const char* kill = std::getenv(kKillVariable);
    if (installed || (!std::getenv(kTraceVariable) && !kill)) return;
    installed = true;
    tracing = std::getenv(kTraceVariable) != nullptr;
    killAt = kill ? std::atoll(kill) : 0;
    // Looked up before the registration below; afterwards the default would be the counting layer
    // itself, and Open would call itself without end.
    base = sqlite3_vfs_find(nullptr);
    // The copy keeps the base layer's other functions and its data; only opening and deleting are
    // replaced.
    counting = *base;
    counting.zName = "rimshot-write-points";
    counting.szOsFile = static_cast<int>(sizeof(File)) + base->szOsFile;
    counting.xOpen = Open;
    counting.xDelete = Delete;
    // The 1 makes this the default layer, so connections that name no VFS use it.
    sqlite3_vfs_register(&counting, 1);
}

} // namespace engine
