#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/PreferenceStoreTestFolder.h"
#include "tests/robustness/ProgramChild.h"
#include "tests/robustness/WriteTrace.h"

namespace robustness::test {
namespace {

using engine::test::PreferenceStoreTestFolder;

// The last value of the key the trace shows committed; empty when none was.
std::string LastCommitted(const WriteTrace& trace, const std::string& key) {
    std::string value;
    for (const WriteTrace::Event& event : trace.events)
        if (event.stage == "committed" && event.key == key) value = event.value;
    return value;
}

// Starts a long autoplayed run on the folder and waits for its first committed coin, so it
// holds the folder by then.
void StartPlaying(ProgramChild& child) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (LastCommitted(WriteTrace::Of(child.ErrSoFar()), "QUILLMERE_COINS").empty() &&
           std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// A second copy on a folder in use says so in one line, exits with 1 and writes nothing; the
// copy that runs loses nothing to it, and once that copy is killed the folder is free again.
TEST(SecondCopy, IsTurnedAwayWithoutWritingAndTheFolderIsFreeAfterAKill) {
    PreferenceStoreTestFolder data;
    const std::vector<std::string> play = {"--headless", "--autoplay", "--stages", "100000", "--data-dir", data.Path()};
    ProgramChild first(play, {.traceWrites = true});
    StartPlaying(first);

    const ProgramChild::Ending second = ProgramChild::Run(play, {.traceWrites = true});
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.out, "");
    EXPECT_EQ(second.err, "rimshot: the game is already running on the data folder '" + data.Path() + "'\n");

    first.Kill();
    const WriteTrace trace = WriteTrace::Of(first.Wait().err);
    const std::string coins = LastCommitted(trace, "QUILLMERE_COINS"), best = LastCommitted(trace, "HIGHESTSTATE");
    ASSERT_NE(coins, "");
    const ProgramChild::Ending next = ProgramChild::Run({"--headless", "--frames", "5", "--data-dir", data.Path()});
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_NE(next.out.find("\"coins\":" + coins + ","), std::string::npos) << next.out;
    EXPECT_NE(next.out.find("\"highestState\":" + best + "}"), std::string::npos) << next.out;
}

} // namespace
} // namespace robustness::test
