#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "tests/app/ProgramRun.h"

namespace app::test {
namespace {

using engine::test::PreferenceStoreTestFolder;

struct Tally {
    int attempts = 0, lost = 0;
};

// Attempts and losses (a continued loss is one) of the report's lines on stages first..last.
Tally Count(const std::string& report, int first, int last) {
    std::istringstream lines(report);
    std::string line;
    std::getline(lines, line);
    Tally tally;
    while (std::getline(lines, line)) {
        const int stage = std::stoi(line);
        if (stage < first || stage > last) continue;
        ++tally.attempts;
        tally.lost += line.find(",cleared,") == std::string::npos;
    }
    return tally;
}

// The model player's run from a fresh install, or from a stored checkpoint; its report.
std::string Played(int seed, int stages, int checkpoint = 0) {
    PreferenceStoreTestFolder folder;
    if (checkpoint) {
        auto store = engine::PreferenceStore::OpenInFolder(folder.Path());
        store->SetInt("STATE_SAVED_POINT", checkpoint);
        store->SetInt("BOSS_SAVED_STATE", checkpoint + 4);
    }
    const std::string report = folder / "report.csv";
    ProgramRun run = ProgramRun::Of({"--headless", "--autoplay=human", "--seed", std::to_string(seed), "--stages",
                                     std::to_string(stages), "--data-dir", folder.Path(), "--report", report});
    EXPECT_EQ(run.status, 0) << run.err;
    return PreferenceStoreTestFolder::Read(report);
}

// The first stages are where a player learns: a person's reaction time loses under a tenth
// of the attempts there, the first boss included.
TEST(ModelPlayer, LosesUnderATenthOfItsAttemptsOnStagesOneToFive) {
    Tally all;
    for (int seed = 1; seed <= 6; ++seed) {
        const Tally run = Count(Played(seed, 8), 1, 5);
        all.attempts += run.attempts;
        all.lost += run.lost;
    }
    ASSERT_GE(all.attempts, 6 * 6) << "five stages and the boss of each run";
    EXPECT_LT(all.lost * 10, all.attempts) << all.lost << " of " << all.attempts << " lost";
}

// Past stage 60 the turns speed up and reverse without warning: the model player, which
// judges from what it has seen, loses there now and then where the careful autoplayer
// never does, and still clears stages.
TEST(ModelPlayer, LosesSometimesOnHarderStagesAndClearsOthers) {
    const Tally run = Count(Played(3, 30, 61), 61, 80);
    ASSERT_GE(run.attempts, 20);
    EXPECT_GT(run.lost, 0);
    EXPECT_LT(run.lost, run.attempts);
}

} // namespace
} // namespace app::test
