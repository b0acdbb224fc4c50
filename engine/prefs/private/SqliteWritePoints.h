#pragma once

namespace engine {

// The store's write points, for the crash-consistency harness: every change SQLite makes to
// the store's files (a write, a truncation, a sync, a deletion) is one point, counted from the
// start of the process. With RIMSHOT_TRACE_STORE_IO in the environment each point is told on
// stderr ("rimshot io: <N> <change> <file name>"); with RIMSHOT_KILL_AT_STORE_WRITE=N the
// process kills itself (SIGKILL) just before point N, as a player's kill at that moment
// would. Without either, SQLite's own file layer is used untouched.
class SqliteWritePoints {
public:
    // Puts the counting layer under SQLite when the environment asks for it; once, before
    // the first store opens.
    static void InstallFromEnvironment();
};

} // namespace engine
