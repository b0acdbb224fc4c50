#pragma once
// Counts the heap allocations a benchmark makes: the C++ heap's (operator new), SQLite's
// (through its allocator hooks) and SDL's (SDL_SetMemoryFunctions, which SDL_ttf uses too).
// Including this header replaces the global operator new and delete of the program and
// installs the other two counters before main, so include it in one file of a benchmark
// only. The count is atomic because SDL's own threads allocate too.
#include <SDL.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/prefs/private/SqliteAllocationHook.h"

namespace bench {

class AllocationCounter {
public:
    // Allocations made while counting was on, since the last Reset.
    static std::uint64_t Count() { return count_; }
    static void Reset() { count_ = 0; }
    static void SetCounting(bool on) { counting_ = on; }

    static void Note() {
        if (counting_) ++count_;
    }
    static void* Allocate(std::size_t size) {
        Note();
        if (void* memory = std::malloc(size ? size : 1)) return memory;
        throw std::bad_alloc();
    }

private:
    static void* SdlMalloc(std::size_t size) { return Note(), std::malloc(size); }
    static void* SdlCalloc(std::size_t count, std::size_t size) { return Note(), std::calloc(count, size); }
    static void* SdlRealloc(void* memory, std::size_t size) { return Note(), std::realloc(memory, size); }
    static void SdlFree(void* memory) { std::free(memory); }

    // Installs the SDL and SQLite counters before main, so both count from their start.
    static inline const bool installed_ = [] {
        SDL_SetMemoryFunctions(&SdlMalloc, &SdlCalloc, &SdlRealloc, &SdlFree);
        return engine::SqliteAllocationHook::Install(&Note);
    }();
    static inline std::atomic<std::uint64_t> count_{0};
    static inline std::atomic<bool> counting_{false};
};

} // namespace bench

// None of these is inlined: the compiler would then see malloc() and free() meet operator
// new and delete, and take them for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) { return bench::AllocationCounter::Allocate(size); }
[[gnu::noinline]] void* operator new[](std::size_t size) { return bench::AllocationCounter::Allocate(size); }
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
