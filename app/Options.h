#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "app/DesktopOptions.h"

// How the autoplayer throws: only when the path is clear, as soon as taps are taken, or as
// a person would (it sees the screen and taps after a reaction time).
enum class AutoplayMode { Careful, Reckless, Human };

// What the command line asked for.
struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::string dataDir;                  // empty: the user's data folder
    std::optional<std::int64_t> frames;   // end after this many frames
    std::optional<std::uint32_t> seed;    // seed the shared random source
    std::optional<AutoplayMode> autoplay; // the game plays itself
    std::optional<int> reactionMs;        // the human autoplayer's mean reaction time
    std::string report;                   // empty: no report of the stage attempts
    std::optional<std::int64_t> stages;   // end once this many stages have ended
    std::string scene;                    // the scene to start in; empty: "Gameplay"
    bool debugKeys = false;               // the debug key O answers
    // Where a headless run's (or a screenshot's) virtual clock starts: a local date-time, in
    // seconds since 1970-01-01 00:00 on the wall clock. None: the virtual clock's own start.
    std::optional<std::int64_t> startLocalSeconds;
    DesktopOptions desktop;               // the window and screenshots
};
