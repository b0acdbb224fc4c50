#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "tests/engine/prefs/PreferenceStoreTestFolder.h"
#include "tests/robustness/ProgramChild.h"

namespace robustness::test {
namespace {

namespace fs = std::filesystem;
using engine::test::PreferenceStoreTestFolder;

// Waits until the program has its store open and is playing.
void WaitUntilPlaying(const PreferenceStoreTestFolder& data) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(data.StoreFile() + "-wal") && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

// The terminal's hang-up, a termination and an interrupt end the program, in a window or
// headless, through its normal shutdown: status 0, the headless summary printed, and the
// store closed as at a normal end (its journal copied in and removed).
TEST(ProgramEnding, HangUpTerminationAndInterruptEndThroughTheNormalShutdown) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const std::optional<std::string> videoDriver = driver ? std::optional<std::string>(driver) : std::nullopt;
    for (const bool headless : {true, false}) {
        for (const int signal : {SIGHUP, SIGTERM, SIGINT}) {
            SCOPED_TRACE(std::string(headless ? "headless, " : "in a window, ") + strsignal(signal));
            PreferenceStoreTestFolder data;
            std::vector<std::string> args{"--autoplay", "--data-dir", data.Path()};
            if (headless) args.insert(args.end(), {"--headless", "--stages", "1000000"});
            // A window that shows nothing: the test machine may have no display.
            if (!headless) setenv("SDL_VIDEODRIVER", "offscreen", 1);
            ProgramChild child(args);
            if (videoDriver) setenv("SDL_VIDEODRIVER", videoDriver->c_str(), 1);
            else unsetenv("SDL_VIDEODRIVER");
            ASSERT_TRUE(child.Started());
            WaitUntilPlaying(data);
            child.Kill(signal);
            const ProgramChild::Ending ending = child.Wait(std::chrono::seconds(20));
            EXPECT_EQ(ending.signal, 0);
            EXPECT_EQ(ending.status, 0) << ending.err;
            if (headless) {
                EXPECT_NE(ending.out.find("\"stagesCleared\""), std::string::npos) << ending.out;
            }
            EXPECT_FALSE(fs::exists(data.StoreFile() + "-wal"));
        }
    }
}

// A report the disk has no more room for (here a limit of 4 KB on the files the program
// writes) ends the run at once with a message and status 1, not a cut report and status 0.
TEST(ProgramEnding, AReportThatCannotBeWrittenEndsTheRunWithStatusOne) {
    PreferenceStoreTestFolder data, out;
    const std::string report = out / "report.csv";
    const ProgramChild::Ending ending = ProgramChild::Run(
        {"--headless", "--autoplay=reckless", "--stages", "100000", "--report", report, "--data-dir", data.Path()},
        {.fileSizeLimit = 4096});
    EXPECT_EQ(ending.status, 1) << ending.err;
    EXPECT_NE(ending.err.find("rimshot: cannot write the report '" + report + "': File too large; the run ends"),
              std::string::npos)
        << ending.err;
    EXPECT_LE(fs::file_size(report), 4096u);
}

} // namespace
} // namespace robustness::test
