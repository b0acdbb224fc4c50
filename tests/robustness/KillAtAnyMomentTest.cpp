#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <thread>

#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/PreferenceStoreTestFolder.h"
#include "tests/robustness/ProgramChild.h"
#include "tests/robustness/WriteTrace.h"

namespace robustness::test {
namespace {

namespace fs = std::filesystem;
using engine::test::PreferenceStoreTestFolder;

// Under the sanitizers a start of the program takes twice as long: fewer kills there.
constexpr int kKills = RIMSHOT_SANITIZED ? 30 : 100;
// How far the careful runs get in those kills: each moves on from the last checkpoint.
constexpr int kFarEnough = RIMSHOT_SANITIZED ? 12 : 20;

// The store's files as the kill left them, copied and opened elsewhere: the next run of the
// game, not this look, is the first to open the originals after the kill.
std::unique_ptr<engine::PreferenceStore> Snapshot(const PreferenceStoreTestFolder& data,
                                                  const PreferenceStoreTestFolder& scratch) {
    for (const auto& entry : fs::directory_iterator(scratch.Path())) fs::remove_all(entry.path());
    for (const char* suffix : {"", "-wal", "-shm"})
        if (fs::exists(data.StoreFile() + suffix)) fs::copy_file(data.StoreFile() + suffix, scratch.StoreFile() + suffix);
    return engine::PreferenceStore::OpenInFolder(scratch.Path());
}

bool AnyBrokenFile(const PreferenceStoreTestFolder& data) {
    for (const auto& entry : fs::directory_iterator(data.Path()))
        if (entry.path().filename().string().find(".broken") != std::string::npos) return true;
    return false;
}

// Lines that say something went wrong: a moved-aside or unopenable store, a failed write.
std::string Complaints(const std::string& err) {
    std::string found;
    std::smatch line;
    for (auto at = err.cbegin(); std::regex_search(at, err.cend(), line, std::regex("rimshot (warning|error): [^\n]*"));
         at = line.suffix().first)
        found += line.str() + "\n";
    return found;
}

// Waits as a kill of this round asks, then kills. Most kills land in play, after a random
// number of the run's write events (up to 120, some ten stage ends: each writes the missions'
// progress and the totals) and a random pause of up to 3 ms, often inside a write; one in
// five lands at a random moment from the start, which may fall while the store is opened
// or first made.
void KillWhenDue(ProgramChild& child, std::mt19937& random) {
    using namespace std::chrono;
    if (std::uniform_int_distribution<int>(0, 4)(random) == 0) {
        std::this_thread::sleep_for(microseconds(std::uniform_int_distribution<int>(0, 700'000)(random)));
    } else {
        const std::size_t writes = std::uniform_int_distribution<std::size_t>(1, 120)(random);
        const auto giveUp = steady_clock::now() + seconds(5);
        while (WriteTrace::CountIn(child.ErrSoFar()) < writes && steady_clock::now() < giveUp)
            std::this_thread::sleep_for(microseconds(200));
        std::this_thread::sleep_for(microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
    }
    child.Kill();
}

// Autoplayed runs on one data folder, each killed at a random moment and started again:
// the store opens every time, nothing written before a kill is lost, and the wallet and
// the best stage never go back. Careful runs move on; one in four is reckless and loses.
TEST(KillAtAnyMoment, EveryWriteBeforeAKillIsKeptAndTheStoreAlwaysOpens) {
    PreferenceStoreTestFolder data, scratch;
    std::mt19937 random(20261223);
    Expected expected;
    int wallet = 0, best = 0;
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string autoplay = round % 4 == 3 ? "--autoplay=reckless" : "--autoplay";
        ProgramChild child({"--headless", autoplay, "--stages", "1000000", "--seed", std::to_string(round),
                            "--data-dir", data.Path()},
                           {.traceWrites = true});
        ASSERT_TRUE(child.Started());
        KillWhenDue(child, random);
        const ProgramChild::Ending ending = child.Wait();
        ASSERT_EQ(ending.signal, SIGKILL) << "status " << ending.status << "\n" << ending.err;
        EXPECT_EQ(Complaints(ending.err), "");
        ASSERT_TRUE(expected.Take(WriteTrace::Of(ending.err))) << ending.err;
        ASSERT_FALSE(AnyBrokenFile(data));

        const auto store = Snapshot(data, scratch);
        ASSERT_TRUE(store->IsPersistent());
        expected.Check(*store);
        const int coins = store->GetInt("QUILLMERE_COINS"), stage = store->GetInt("HIGHESTSTATE");
        EXPECT_GE(coins, wallet) << "the wallet went back";
        EXPECT_GE(stage, best) << "the best stage went back";
        wallet = coins, best = stage;
        if (HasFatalFailure() || HasNonfatalFailure()) return;
    }
    EXPECT_GT(expected.committed.size(), 3u) << "the runs wrote too little to show anything";
    EXPECT_GT(best, kFarEnough) << "the careful runs should have gone far";

    const ProgramChild::Ending last = ProgramChild::Run({"--headless", "--autoplay", "--stages", "1", "--data-dir", data.Path()});
    ASSERT_EQ(last.status, 0) << last.err;
    EXPECT_EQ(Complaints(last.err), "");
    EXPECT_NE(last.out.find("\"highestState\":" + std::to_string(best) + ","), std::string::npos) << last.out;
}

} // namespace
} // namespace robustness::test
