#pragma once

namespace engine {

// The C library's allocator set for a small program that starts its work on many cores at
// once. By default glibc gives every thread an arena of its own and raises the size above
// which blocks are mapped on their own as large blocks are freed, so the pictures and
// sounds made on the cores at start-up leave freed memory behind in arenas that the
// program holds for its whole run. Call first thing in main(), before any thread starts.
// Elsewhere than glibc it does nothing.
class HeapTuning {
public:
    static void Apply();
    // Gives the freed memory inside the heap back to the system, after a burst of work that
    // freed much of what it made (pictures uploaded as textures). Takes about 0.1 ms.
    static void GiveBack();
};

} // namespace engine
