#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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

// What a store may hold for the key after a kill: its last committed value, or the value of a
// write begun after it, which the kill may have caught after its commit and before its trace.
std::vector<std::string> Kept(const WriteTrace& trace, const std::string& key) {
    std::vector<std::string> kept{LastCommitted(trace, key)};
    for (const WriteTrace::Event& event : trace.events)
        if (event.key == key && event.stage == "begun") kept.resize(1), kept.push_back(event.value);
        else if (event.key == key && event.stage == "committed") kept.resize(1);
    return kept;
}

// The number the headless run's JSON line gives for the key.
std::string Figure(const std::string& out, const std::string& key) {
    const std::size_t at = out.find("\"" + key + "\":");
    if (at == std::string::npos) return "";
    const std::size_t start = at + key.size() + 3;
    return out.substr(start, out.find_first_of(",}", start) - start);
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
    ASSERT_NE(LastCommitted(trace, "QUILLMERE_COINS"), "");
    const ProgramChild::Ending next = ProgramChild::Run({"--headless", "--frames", "5", "--data-dir", data.Path()});
    EXPECT_EQ(next.status, 0) << next.err;
    for (const auto& [key, figure] : {std::pair{"QUILLMERE_COINS", "coins"}, std::pair{"HIGHESTSTATE", "highestState"}}) {
        const std::vector<std::string> kept = Kept(trace, key);
        EXPECT_NE(std::find(kept.begin(), kept.end(), Figure(next.out, figure)), kept.end()) << key << ": " << next.out;
    }
}

} // namespace
} // namespace robustness::test
