#pragma once
#include <cstdint>
#include <optional>
#include <string>

// What the command line asked of the window and of screenshots.
struct DesktopOptions {
    bool fullscreen = false;
    bool ads = false;                         // draw the advertising placeholders
    bool soundTimes = false;                  // log when each sound was first heard
    int width = 450;                          // window size in screen points
    int height = 800;
    std::string screenshot;                   // empty: no screenshot
    std::optional<std::int64_t> atFrame;      // the frame the screenshot shows (1 when not given)
};
