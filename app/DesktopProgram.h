#pragma once
#include <functional>
#include <memory>

#include "app/Options.h"

class AttemptReport;

namespace engine {
class Runtime;
}

// The program on a desktop: the game in a window, or a screenshot of one frame.
class DesktopProgram {
public:
    // Opens the window and runs until it is closed (or for --frames frames). Exit status 0;
    // 1, after a one-line error, when there is no display, no window opens or the UI's
    // fonts cannot be opened. The report, when given, is written as the game is played.
    static int Run(const Options& options, std::shared_ptr<AttemptReport> report = nullptr);
    // The same with the scene put into the runtime by `load` in place of the game's own start
    // (GameSession): for benchmarks that set the game up as they measure it.
    static int Run(const Options& options, const std::function<void(engine::Runtime&)>& load);
    // Runs a headless game on the virtual clock (from --date, when given) up to --at-frame,
    // draws that frame off screen with the software renderer (no display needed) and writes
    // it as a 720 × 1280 PNG to --screenshot; the UI is drawn over the world as in the window.
    // Exit status 0; 1, after a one-line error, when it cannot.
    static int Screenshot(const Options& options);

private:
    static void LoadScene(engine::Runtime& runtime, const Options& options,
                          std::shared_ptr<AttemptReport> report = nullptr);
};
