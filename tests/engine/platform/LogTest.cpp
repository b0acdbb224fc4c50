/*
 * Checks that a repeated warning is logged once per text, and that a reset forgets which texts
 * were said.
 */
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/EngineContext.h"

namespace engine {
namespace {

long Said(const std::string& text) {
    return std::count_if(Log::Lines().begin(), Log::Lines().end(),
                         [&](const Log::Line& line) { return line.text == text && line.level == Log::Level::Warning; });
}

TEST(Log, AWarningOnceIsSaidOnceForEachTextUntilTheProcessIsFresh) {
    Log::SetEcho(false);
    for (int i = 0; i < 3; ++i) {
        Log::WarningOnce("no sound manager");
        Log::WarningOnce("no reward manager");
    }
    EXPECT_EQ(Said("no sound manager"), 1);
    EXPECT_EQ(Said("no reward manager"), 1);

    EngineContext::Reset();
    Log::SetEcho(false);
    Log::WarningOnce("no sound manager");
    // Exactly 1 proves two things: 0 would mean the reset kept the memory of said texts, 2 that it
    // kept the old lines.
    EXPECT_EQ(Said("no sound manager"), 1) << "a fresh process has warned of nothing yet";
}

} // namespace
} // namespace engine
