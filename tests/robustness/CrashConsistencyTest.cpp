#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/GameSession.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/PictureLibrary.h"
#include "tests/engine/prefs/PreferenceStoreTestFolder.h"
#include "tests/robustness/PlaySession.h"
#include "tests/robustness/WriteTrace.h"

namespace robustness::test {
namespace {

namespace fs = std::filesystem;
using engine::test::PreferenceStoreTestFolder;

// The harness kills a run of the game at every change the store makes to its files (its
// write points, engine/prefs/private/SqliteWritePoints), one run per point, and checks that
// the next start opens the store with every value committed before the kill. Two kinds:
// a first start (no store yet: making it, its WAL, the first values) and play on a store a
// finished run left. Each run is a short game of one seed: a reckless first stage that
// loses (the daily reward is taken at its game over) and careful stages after it.
// RIMSHOT_CRASH_SEEDS sets how many seeds of each kind (scripts/crash-soak runs many) and
// makes every point of every run a kill point; without it, one seed of each kind is tried,
// on every point of the run's start (the store's making and its first writes) and on every
// kSampleStride-th point after it, to keep scripts/test short.
// A killed run plays kStagesPerRun stages; the store of the play kind is what a run of
// kStagesBefore left, so the killed run goes beyond it and writes new bests.
constexpr std::int64_t kStagesPerRun = 3;
constexpr std::int64_t kStagesBefore = 1;
constexpr std::int64_t kFramesPerStage = 3000;
constexpr int kEveryPointUpTo = 24;
constexpr int kSampleStride = 5;

const char* SoakSeeds() { return std::getenv("RIMSHOT_CRASH_SEEDS"); }
int Seeds() { return SoakSeeds() ? std::max(1, std::atoi(SoakSeeds())) : 1; }
bool Tried(int point) { return SoakSeeds() || point <= kEveryPointUpTo || point % kSampleStride == 0; }

// What a run in a child left: how it ended and its trace (each value's write and each write
// point, as a traced program tells them on stderr).
struct ChildRun {
    bool killed = false;
    bool finished = false;
    std::string trace;
    int Points() const {
        int points = 0;
        for (std::size_t at = 0; (at = trace.find("rimshot io: ", at)) != std::string::npos; ++at) ++points;
        return points;
    }
};

void TraceLine(int fd, std::string_view key, std::string_view value, engine::PreferenceStore::WriteStage stage) {
    static constexpr const char* kStages[] = {"begun", "committed", "failed"};
    const std::string line = std::string("rimshot trace: ") + kStages[static_cast<int>(stage)] + " " + std::string(key) +
                             " " + std::string(value) + "\n";
    if (write(fd, line.data(), line.size()) < 0) _exit(3);
}

// Plays a run of `stages` stages in a child process on the store in `folder`, killed just
// before write point `killAt` (0: never; the run then ends as the program does, closing the
// store).
ChildRun PlayInChild(const std::string& folder, std::uint32_t seed, std::int64_t stages, int killAt) {
    const std::string traceFile = folder + ".trace";
    const pid_t child = fork();
    if (child == 0) {
        const int fd = open(traceFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || dup2(fd, STDERR_FILENO) < 0) _exit(2);
        setenv("RIMSHOT_TRACE_STORE_IO", "1", 1);
        if (killAt > 0) setenv("RIMSHOT_KILL_AT_STORE_WRITE", std::to_string(killAt).c_str(), 1);
        engine::Preferences::Use(engine::PreferenceStore::OpenInFolder(folder));
        engine::Preferences::Current().ObserveWrites(
            [fd](std::string_view key, std::string_view value, engine::PreferenceStore::WriteStage stage) {
                TraceLine(fd, key, value, stage);
            });
        {
            PlaySession session(seed);
            AutoplayMix mix(session.Tally(), [](std::int64_t ended) { return ended == 0 ? AutoplayMode::Reckless : AutoplayMode::Careful; });
            session.SetFeeder([&mix](engine::InputState& input) { mix.Feed(input); });
            session.PlayUntilStagesEnded(stages, stages * kFramesPerStage);
        }
        engine::Preferences::Use(nullptr);
        _exit(0);
    }
    ChildRun run;
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child) {
        run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        run.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    run.trace = PreferenceStoreTestFolder::Read(traceFile);
    fs::remove(traceFile);
    return run;
}

void Refill(const std::string& folder, const std::string& from) {
    fs::remove_all(folder);
    if (from.empty()) fs::create_directory(folder);
    else fs::copy(from, folder, fs::copy_options::recursive);
}

struct Tally {
    int points = 0;
    int lost = 0;
};

// Every write point of one seed's run on a copy of `start` (empty: a first start), each in a
// run of its own: the next start opens the store for writing with no warning and holds every
// value committed before the kill, and what `base` held before the run.
void KillAtEveryPoint(const PreferenceStoreTestFolder& work, const std::string& start, const Expected& base,
                      std::uint32_t seed, Tally& tally) {
    // The children inherit the pictures and sounds, made once here.
    if (engine::PictureLibrary::Count() == 0) GameSession::BuildMedia();
    const std::string folder = work / "store";
    Refill(folder, start);
    const ChildRun whole = PlayInChild(folder, seed, kStagesPerRun, 0);
    ASSERT_TRUE(whole.finished) << whole.trace;
    const int points = whole.Points();
    ASSERT_GT(points, 20) << "the run writes too little to show anything\n" << whole.trace;
    for (int point = 1; point <= points; ++point) {
        if (!Tried(point)) continue;
        SCOPED_TRACE("seed " + std::to_string(seed) + ", killed at write point " + std::to_string(point));
        Refill(folder, start);
        const ChildRun run = PlayInChild(folder, seed, kStagesPerRun, point);
        ASSERT_TRUE(run.killed) << "the run took another course than the one counted";
        Expected expected = base;
        ASSERT_TRUE(expected.Take(WriteTrace::Of(run.trace))) << run.trace;
        engine::Log::Clear();
        const auto store = engine::PreferenceStore::OpenInFolder(folder);
        for (const engine::Log::Line& line : engine::Log::Lines())
            EXPECT_NE(line.level, engine::Log::Level::Warning) << line.text;
        ASSERT_TRUE(store->IsPersistent());
        EXPECT_FALSE(fs::exists(folder + "/prefs.sqlite3.broken-1"));
        tally.lost += expected.Check(*store);
        store->SetInt("harness.next", point);
        EXPECT_FALSE(store->SavesFailing());
        ++tally.points;
        if (::testing::Test::HasFailure()) return;
    }
}

TEST(CrashConsistency, AKillAtAnyWritePointOfAFirstStartLosesNothingCommitted) {
    PreferenceStoreTestFolder work;
    Tally tally;
    for (int seed = 1; seed <= Seeds() && !::testing::Test::HasFailure(); ++seed)
        KillAtEveryPoint(work, "", Expected{}, static_cast<std::uint32_t>(seed), tally);
    std::printf("crash consistency, first start: %d kill points, %d values lost\n", tally.points, tally.lost);
    EXPECT_EQ(tally.lost, 0);
}

// The store a finished first run left, then play on it killed at every point: what the first
// run committed is kept as well as what the killed one committed.
TEST(CrashConsistency, AKillAtAnyWritePointInPlayLosesNothingCommitted) {
    PreferenceStoreTestFolder work;
    Tally tally;
    for (int seed = 1; seed <= Seeds() && !::testing::Test::HasFailure(); ++seed) {
        const std::string start = work / ("start-" + std::to_string(seed));
        fs::create_directory(start);
        const ChildRun first = PlayInChild(start, static_cast<std::uint32_t>(seed) + 1000, kStagesBefore, 0);
        ASSERT_TRUE(first.finished) << first.trace;
        Expected base;
        ASSERT_TRUE(base.Take(WriteTrace::Of(first.trace)));
        KillAtEveryPoint(work, start, base, static_cast<std::uint32_t>(seed), tally);
    }
    std::printf("crash consistency, play: %d kill points, %d values lost\n", tally.points, tally.lost);
    EXPECT_EQ(tally.lost, 0);
}

} // namespace
} // namespace robustness::test
