#pragma once

// A check of one of the engine's invariants. Where it fails, the program stops at once with
// the message, which says what was broken and how to mend the calling code; a broken
// invariant would otherwise crash later, far from its cause, or not at all until a player's
// machine meets it. Active in debug and sanitizer builds; release builds leave it out.
#ifdef NDEBUG
#define ENGINE_CHECK(condition, message) ((void)0)
#else
#define ENGINE_CHECK(condition, message) \
    ((condition) ? (void)0 : ::engine::CheckFailed(#condition, message, __FILE__, __LINE__))
#endif

namespace engine {

[[noreturn]] void CheckFailed(const char* condition, const char* message, const char* file, int line);

} // namespace engine
