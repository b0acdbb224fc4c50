#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/app/ProgramRun.h"

namespace app::test {
namespace {

using engine::test::PreferenceStoreTestFolder;

struct Attempt {
    int stage = 0;
    int boss = 0;
    std::string outcome;
    long long knives = 0;
    double seconds = 0;
    long long coins = 0;
    long long collected = 0;
    long long missionCoins = 0;
    int challenge = 0;
    long long challengeCoins = 0;
};

// The report's lines after its header; a line that does not read is a failure.
std::vector<Attempt> ReadReport(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "stage,boss,outcome,knives,seconds,coins,collected,missionCoins,challenge,challengeCoins");
    std::vector<Attempt> attempts;
    while (std::getline(lines, line)) {
        for (char& c : line)
            if (c == ',') c = ' ';
        std::istringstream fields(line);
        Attempt a;
        EXPECT_TRUE(fields >> a.stage >> a.boss >> a.outcome >> a.knives >> a.seconds >> a.coins >> a.collected >>
                    a.missionCoins >> a.challenge >> a.challengeCoins)
            << line;
        attempts.push_back(a);
    }
    return attempts;
}

struct ReportedRun {
    ProgramRun program;
    std::vector<Attempt> attempts;
};

ReportedRun Played(const std::string& autoplay, const std::string& stages) {
    PreferenceStoreTestFolder folder;
    const std::string report = folder / "report.csv";
    ReportedRun run{ProgramRun::Of({"--headless", autoplay, "--stages", stages, "--seed", "7", "--data-dir", folder.Path(),
                            "--report", report}),
            {}};
    EXPECT_EQ(run.program.status, 0) << run.program.err;
    run.attempts = ReadReport(PreferenceStoreTestFolder::Read(report));
    return run;
}

// The lines add up to the run's own summary: every attempt is there, the time and the
// knives and coins of each go in exactly one line, and the last line holds the wallet. The
// day's challenge, played first from the title, has a line of its own, marked, which is no
// stage of the run; what it paid is in the challenge's column.
TEST(AttemptReport, ItsLinesAddUpToTheRunsSummary) {
    for (const char* autoplay : {"--autoplay", "--autoplay=reckless", "--autoplay=human"}) {
        ReportedRun run = Played(autoplay, "12");
        ASSERT_FALSE(run.attempts.empty()) << autoplay;
        const Attempt& challenge = run.attempts.front();
        EXPECT_EQ(challenge.challenge, 1) << autoplay;
        EXPECT_EQ(challenge.stage, 0) << autoplay;
        const bool paid = run.program.out.find("\"paid\":true") != std::string::npos;
        EXPECT_EQ(paid, challenge.outcome == "cleared") << autoplay;
        EXPECT_EQ(run.attempts.back().challengeCoins, paid ? 60 : 0) << autoplay;
        long long cleared = 0, ended = 0, bosses = 0, knives = 0, collected = 0;
        double seconds = 0;
        for (const Attempt& a : run.attempts) {
            const bool stage = a.challenge == 0;
            cleared += stage && a.outcome == "cleared";
            ended += a.outcome == "cleared" || a.outcome == "lost" || a.outcome == "continued";
            bosses += a.boss && a.outcome == "cleared";
            knives += a.knives;
            collected += a.collected;
            seconds += a.seconds;
            EXPECT_TRUE(!stage || a.stage >= 1) << autoplay;
            EXPECT_TRUE(&a == &challenge || stage) << "once a run: " << autoplay;
        }
        EXPECT_EQ(ended, static_cast<long long>(run.attempts.size())) << "no other outcome: " << autoplay;
        EXPECT_EQ(cleared, run.program.Figure("stagesCleared")) << autoplay;
        EXPECT_EQ(ended - 1 - cleared, run.program.Figure("stagesLost")) << "a continued loss is a loss too: " << autoplay;
        EXPECT_EQ(bosses, run.program.Figure("bossesCleared")) << autoplay;
        EXPECT_EQ(knives, run.program.Figure("knivesThrown")) << autoplay;
        EXPECT_EQ(collected, run.program.Figure("coinsCollected")) << autoplay;
        EXPECT_EQ(run.attempts.back().coins, run.program.Figure("coins")) << autoplay;
        const double simulated = static_cast<double>(run.program.Figure("frames")) / 60;
        const double rounding = 0.0005 * static_cast<double>(run.attempts.size());  // three decimals a line
        EXPECT_LE(seconds, simulated + rounding) << autoplay;
        EXPECT_GT(seconds, simulated - 0.1) << "the run ends as its last attempt does: " << autoplay;
    }
}

// Every autoplayer takes the continue it is offered: a loss is played on once, on the same
// stage, and the next loss of that stage ends the run of play. The day's challenge, first,
// offers none.
TEST(AttemptReport, ALossPlayedOnThroughTheContinueIsMarkedContinued) {
    ReportedRun run = Played("--autoplay=reckless", "6");
    ASSERT_EQ(run.attempts.size(), 7u);
    EXPECT_EQ(run.attempts[0].challenge, 1);
    EXPECT_EQ(run.attempts[0].outcome, "lost");
    for (std::size_t i = 1; i < run.attempts.size(); ++i) {
        EXPECT_EQ(run.attempts[i].outcome, i % 2 == 1 ? "continued" : "lost") << i;
        EXPECT_EQ(run.attempts[i].stage, 1) << i;
    }
    EXPECT_GE(run.attempts[1].collected, 50) << "the daily reward, taken at the first game-over panel";
}

} // namespace
} // namespace app::test
