#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

// A fuzz target's verdict on one input: nothing when the input was handled as it must be,
// else what went wrong. libFuzzer learns of a problem by the abort.
inline int AbortOnProblem(const char* target, const std::string& problem) {
    if (problem.empty()) return 0;
    std::fprintf(stderr, "%s: %s\n", target, problem.c_str());
    std::abort();
}

} // namespace fuzz
