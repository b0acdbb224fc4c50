/*
 * Plays whole headless runs with the autoplayers in child processes and checks the JSON summary on
 * stdout, and once the CSV report. ProgramRun::Figure picks single numbers out of the summary,
 * giving -1 for a key that is absent. Where progress matters, the data folder decides the result:
 * a fresh folder starts a fresh game, and a folder shared between runs carries the checkpoint and
 * the day's challenge forward. Seeds and dates are fixed where a result depends on them.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/ProgramRun.h"

namespace app::test {
namespace {

using engine::test::PreferenceStoreTestFolder;

TEST(HeadlessPlay, TheCarefulAutoplayerClearsThirtyStagesWithoutALoss) {
    PreferenceStoreTestFolder folder;
    ProgramRun run =
        ProgramRun::Of({"--headless", "--autoplay", "--stages", "30", "--seed", "1", "--data-dir", folder.Path()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Figure("stagesCleared"), 30) << run.out;
    EXPECT_EQ(run.Figure("stagesLost"), 0);
    // A boss counts as one of the 30 stages, so they fall into groups of six, five stages and
    // their boss. 30 / 6 gives 5 bosses and leaves 25 numbered stages, the figure expected as
    // currentState and highestState below.
    EXPECT_EQ(run.Figure("bossesCleared"), 5) << "a boss after every fifth stage";
    EXPECT_EQ(run.Figure("currentState"), 25) << "bosses are fought under the stage they follow";
    EXPECT_EQ(run.Figure("highestState"), 25);
    // More than 120 knives, so an average above four a stage; a run that counted clears without
    // throwing would fail here.
    EXPECT_GT(run.Figure("knivesThrown"), 30 * 4);
    EXPECT_GT(run.Figure("frames"), 0);
}

TEST(HeadlessPlay, TheRecklessAutoplayerLosesAndRestarts) {
    PreferenceStoreTestFolder folder;
    ProgramRun run =
        ProgramRun::Of({"--headless", "--autoplay=reckless", "--stages", "5", "--seed", "1", "--data-dir", folder.Path()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_GT(run.Figure("stagesLost"), 0) << run.out;
    // The limit of --stages counts stages that end either way, so a loss uses up one of the five
    // just as a clear does.
    EXPECT_EQ(run.Figure("stagesCleared") + run.Figure("stagesLost"), 5) << "ends as the fifth stage ends";
}

// Every figure of the summary but the wall time, careful and reckless, for a few seeds.
TEST(HeadlessPlay, TheSameSeedPlaysTheSameRunAndAnotherSeedAnother) {
    // Each call plays in a new folder. With a shared one the second run would start from the first
    // run's stored progress and could differ for that reason alone.
    auto figures = [](const char* autoplay, const char* seed) {
        PreferenceStoreTestFolder folder;
        std::string out =
            ProgramRun::Of({"--headless", autoplay, "--stages", "8", "--seed", seed, "--data-dir", folder.Path()}).out;
        // Wall time depends on the machine's load, so it is cut out with its comma before the
        // texts are compared.
        return std::regex_replace(out, std::regex("\"wallSeconds\":[0-9.]+,"), "");
    };
    for (const char* autoplay : {"--autoplay", "--autoplay=reckless"}) {
        // 4294967295 is the largest 32-bit value, the top of the range the option accepts.
        for (const char* seed : {"4", "9", "4294967295"}) {
            const std::string first = figures(autoplay, seed);
            // Two failed runs would both print nothing and compare equal, so the first text must
            // be shown to hold a summary.
            EXPECT_NE(first.find("\"frames\":"), std::string::npos) << first;
            EXPECT_EQ(first, figures(autoplay, seed)) << autoplay << " --seed " << seed;
        }
    }
    EXPECT_NE(figures("--autoplay", "4"), figures("--autoplay", "5"));
}

TEST(HeadlessPlay, ProgressIsKeptInTheDataFolderAcrossRuns) {
    PreferenceStoreTestFolder folder;
    // Six stages are five numbered ones and the first boss, just enough to reach the checkpoint at
    // stage 5. Only what this run stores matters, so its result is dropped.
    ProgramRun::Of({"--headless", "--autoplay", "--stages", "6", "--data-dir", folder.Path()});
    ProgramRun run = ProgramRun::Of({"--headless", "--autoplay", "--stages", "1", "--data-dir", folder.Path()});
    EXPECT_EQ(run.Figure("highestState"), 5) << run.out;
    EXPECT_EQ(run.Figure("currentState"), 5) << "the run starts again at the checkpoint, stage 5";
}

// Sessions on one data folder, as a player sits down: the title shows the day's challenge not
// done, so the autoplayer plays it first, once a session; a clear (its 60 coins taken) leaves
// the next session of that day to the stages; a loss is tried again the next session; a new
// day brings a new challenge.
TEST(HeadlessPlay, TheAutoplayerPlaysTheDaysChallengeEachSessionUntilItIsDone) {
    // What one run should show. The field played says whether the report opens with the
    // challenge's line, while cleared is the state of that day's challenge in the summary. They
    // can differ: the second careful session does not play it, yet still reports it cleared.
    struct Session {
        const char* autoplay;
        const char* date;
        bool played, cleared;
    };
    const struct {
        const char* what;
        std::vector<Session> sessions;
    } weeks[] = {
        {"careful", {{"--autoplay", "2027-01-04T08:00", true, true}, {"--autoplay", "2027-01-04T14:00", false, true},
                     {"--autoplay", "2027-01-05T08:00", true, true}}},
        {"reckless", {{"--autoplay=reckless", "2027-01-04T08:00", true, false},
                      {"--autoplay=reckless", "2027-01-04T14:00", true, false}}},
    };
    for (const auto& week : weeks) {
        // One folder serves all the sessions of a week, so their order in the table is part of the
        // test: each starts from what the one before stored.
        PreferenceStoreTestFolder folder;
        for (const Session& s : week.sessions) {
            SCOPED_TRACE(std::string(week.what) + " " + s.date);
            const std::string report = folder / "report.csv";
            ProgramRun run = ProgramRun::Of({"--headless", s.autoplay, "--stages", "2", "--seed", "1", "--date", s.date,
                                             "--data-dir", folder.Path(), "--report", report});
            ASSERT_EQ(run.status, 0) << run.err;
            std::istringstream lines(PreferenceStoreTestFolder::Read(report));
            std::string header, first;
            std::getline(lines, header);
            // With the header skipped, this is the first attempt. A line ending in ",1,60" is the
            // challenge's and one ending in ",0,60" is a stage's, as the search below tells them
            // apart.
            std::getline(lines, first);
            // The report's challenge column, next to last: 1 on the challenge's own line.
            EXPECT_EQ(std::regex_search(first, std::regex(",1,[0-9]+$")), s.played) << first;
            // The quote before the key matters: it keeps stagesCleared and bossesCleared from
            // matching.
            EXPECT_NE(run.out.find(std::string("\"cleared\":") + (s.cleared ? "true" : "false")), std::string::npos) << run.out;
            EXPECT_EQ(run.out.find("\"paid\":true") != std::string::npos, s.cleared) << run.out;
            // Written as an implication: the coins are checked only in a session that both played
            // and cleared the challenge.
            EXPECT_TRUE(!(s.played && s.cleared) || run.Figure("coins") >= 60) << "the reward taken: " << run.out;
            // The challenge is left out of the count for --stages, so two stages end whether or
            // not it was played first.
            EXPECT_EQ(run.Figure("stagesCleared") + run.Figure("stagesLost"), 2) << "no stage of the run";
        }
    }
}

// The unnamed namespace keeps this type apart from types of the same name in other test sources.
struct BadFlag {
    std::vector<std::string> args;
    std::string err;
};

TEST(HeadlessPlay, BadAutoplayAndStageValuesAreErrorsNamingTheFlag) {
    // Among the cases are values that are good alone but lack or contradict another option. A
    // report that cannot be opened also gives status 2.
    for (const BadFlag& bad : {BadFlag{{"--headless", "--autoplay=wild"}, "bad value 'wild' for option '--autoplay'"},
                               BadFlag{{"--headless", "--autoplay="}, "bad value '' for option '--autoplay'"},
                               BadFlag{{"--headless", "--stages", "0"}, "bad value '0' for option '--stages'"},
                               BadFlag{{"--headless", "--stages=many"}, "bad value 'many' for option '--stages'"},
                               BadFlag{{"--headless", "--stages"}, "option '--stages' needs a value N"},
                               BadFlag{{"--headless", "--autoplay=human", "--reaction", "20"},
                                       "bad value '20' for option '--reaction'"},
                               BadFlag{{"--headless", "--autoplay", "--reaction", "250"},
                                       "option '--reaction' needs --autoplay=human"},
                               BadFlag{{"--headless", "--report", "/nonexistent/folder/r.csv"},
                                       "cannot write the report '/nonexistent/folder/r.csv'"},
                               BadFlag{{"--report", "r.csv", "--screenshot", "s.png"},
                                       "option '--report' does not go with '--screenshot'"}}) {
        ProgramRun run = ProgramRun::Of(bad.args);
        EXPECT_EQ(run.status, 2) << bad.err;
        EXPECT_NE(run.err.find(bad.err), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST(HeadlessPlay, HelpListsThePlayOptions) {
    ProgramRun run = ProgramRun::Of({"--help"});
    // The names are searched for as plain text, so the brackets of [=MODE] stand for themselves.
    for (const char* flag : {"--autoplay[=MODE]", "--reaction MS", "--report FILE", "--stages N", "--seed N", "--frames N", "--headless"})
        EXPECT_NE(run.out.find(flag), std::string::npos) << flag;
}

} // namespace
} // namespace app::test
