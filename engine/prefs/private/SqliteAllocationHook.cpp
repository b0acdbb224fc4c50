/*
 * Puts counting wrappers around SQLite's own allocator: the default methods are saved in base, and
 * the wrappers call told, then forward to base. Both must be set before the new table goes in,
 * since neither wrapper checks them.
 */
#include "engine/prefs/private/SqliteAllocationHook.h"

#include <sqlite3.h>

namespace engine {
namespace {

sqlite3_mem_methods base;
void (*told)() = nullptr;

void* Allocate(int size) {
    told();
    return base.xMalloc(size);
}

void* Reallocate(void* memory, int size) {
    told();
    return base.xRealloc(memory, size);
}

} // namespace

bool SqliteAllocationHook::Install(void (*onAllocate)()) {
    if (sqlite3_config(SQLITE_CONFIG_GETMALLOC, &base) != SQLITE_OK) return false;
    sqlite3_mem_methods counting = base;
    counting.xMalloc = Allocate;
    counting.xRealloc = Reallocate;
    told = onAllocate;
    return sqlite3_config(SQLITE_CONFIG_MALLOC, &counting) == SQLITE_OK;
}

} // namespace engine
