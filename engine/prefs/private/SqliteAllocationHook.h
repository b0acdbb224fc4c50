#pragma once

namespace engine {

// Lets a benchmark count SQLite's own heap allocations, which operator new does not see:
// SQLite's allocator is replaced by one that calls `onAllocate` before each allocation and
// reallocation and then does what SQLite's default would. SQLite takes its allocator when
// it first starts, so install the hook before any store is opened; false when it is too late.
class SqliteAllocationHook {
public:
    static bool Install(void (*onAllocate)());
};

} // namespace engine
