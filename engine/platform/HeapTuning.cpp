#include "engine/platform/HeapTuning.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

#if defined(__GLIBC__)
namespace {

// Two arenas keep the start-up's threads from waiting on one lock much. A fixed threshold
// maps every block above it of its own (a picture, a texture, a long note), so freeing one
// gives its memory back at once; at 256 KiB the smaller blocks the start-up makes and frees
// by the thousand stay in the arenas, which costs no time to first frame.
constexpr int kArenas = 2;
constexpr int kMapAbove = 256 * 1024;

} // namespace
#endif

void HeapTuning::Apply() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, kArenas);
    mallopt(M_MMAP_THRESHOLD, kMapAbove);
#endif
}

void HeapTuning::GiveBack() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace engine
