#pragma once
// Counts the heap allocations a benchmark makes. Including this header replaces the global
// operator new and delete of the program, so include it in one file of a benchmark only.
// The count is atomic because SDL's own threads allocate too.
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

class AllocationCounter {
public:
    // Allocations made while counting was on, since the last Reset.
    static std::uint64_t Count() { return count_; }
    static void Reset() { count_ = 0; }
    static void SetCounting(bool on) { counting_ = on; }

    static void* Allocate(std::size_t size) {
        if (counting_) ++count_;
        if (void* memory = std::malloc(size ? size : 1)) return memory;
        throw std::bad_alloc();
    }

private:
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
