/*
 * Prints the failed check and ends the program.
 */
#include "engine/core/Check.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void CheckFailed(const char* condition, const char* message, const char* file, int line) {
    std::fprintf(stderr, "engine check failed at %s:%d (%s): %s\n", file, line, condition, message);
    // abort need not flush streams, so the message goes out first.
    std::fflush(stderr);
    std::abort();
}

} // namespace engine
