#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "app/DesktopOptions.h"

// What the command line asked for.
struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::string dataDir;                  // empty: the user's data folder
    std::optional<std::int64_t> frames;   // end after this many frames
    std::optional<std::uint32_t> seed;    // seed the shared random source
    DesktopOptions desktop;               // the window and screenshots
};
