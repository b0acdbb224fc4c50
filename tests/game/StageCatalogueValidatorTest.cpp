/*
 * Feeds the stage validator the shipped catalogue, first as it is and then with deliberate edits,
 * and compares the reports word for word. The tests start from a fresh
 * ShippedStageCatalogue::Create(), so a sound starting point is what lets a reported problem be
 * put down to the edit. Problems() returns the texts, while Check() gives a verdict and writes to
 * the engine's log, which the tests share and therefore clear before reading. The expected texts
 * hold shipped boss names and stage ranges, so a change to those records changes them too.
 */
#include "game/StageCatalogueValidator.h"

#include "engine/platform/Log.h"
#include "game/ShippedStageCatalogue.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

namespace {

// Ends each problem with a newline, so no problems give "" and a single one gives its text plus
// "\n". Comparing one string checks the number, order and wording of the problems together, and a
// failure prints them in full.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

TEST(StageCatalogueValidator, TheShippedCatalogueIsSound) {
    // The log outlives a single test: without this, a line left by an earlier one could fail the
    // last expectation, that a sound catalogue logs nothing.
    engine::Log::Clear();
    StageCatalogue shipped = ShippedStageCatalogue::Create();
    EXPECT_EQ(Joined(StageCatalogueValidator::Problems(shipped)), "");
    EXPECT_TRUE(StageCatalogueValidator::Check(shipped));
    EXPECT_FALSE(engine::Log::Contains("Stage catalogue"));
}

// One way to spoil a sound catalogue and the whole report it must cause. The edit works in place
// on the catalogue it is given; the problem text leaves out the final newline, which the loop
// adds.
struct Breakage {
    const char* what;
    std::function<void(StageCatalogue&)> breakIt;
    const char* problem;
};

TEST(StageCatalogueValidator, EachBrokenConditionIsReportedNamingItsRecord) {
    // Records are picked by index, and range ends are exclusive: record 3 covers stages 16 to 21,
    // so moving its start to 18 uncovers 16 and 17. A last record ending at 5000 leaves 5000 to
    // INT_MAX - 1 open. Where one edit breaks two rules, as a boss after stage 0 does, the text
    // joins both problems with a newline in the order reported.
    const Breakage cases[] = {
        {"no normal record", [](StageCatalogue& c) { c.listNormalStateConfig.clear(); },
         "the catalogue has no normal record"},
        {"no boss record", [](StageCatalogue& c) { c.listBossStateConfig.clear(); }, "the catalogue has no boss record"},
        {"a gap", [](StageCatalogue& c) { c.listNormalStateConfig[3].MinState = 18; },
         "stages 16 to 17 are covered by no normal record"},
        {"a one-stage gap", [](StageCatalogue& c) { c.listNormalStateConfig[1].MinState = 7; },
         "stage 6 is covered by no normal record"},
        {"an open end", [](StageCatalogue& c) { c.listNormalStateConfig.back().MaxState = 5000; },
         "stages 5000 to 2147483646 are covered by no normal record"},
        {"no knife", [](StageCatalogue& c) { c.listNormalStateConfig[2].MinKnifeNumber = 0; },
         "normal record 2 (stages 11 to 16, exclusive) may draw no knife"},
        {"knife bounds the wrong way round", [](StageCatalogue& c) {
             // The minimum alone looks fine here; it is the maximum below zero that brings a draw
             // of no knife within reach, so both bounds have to be looked at.
             c.listNormalStateConfig[2].MinKnifeNumber = 3;
             c.listNormalStateConfig[2].MaxKnifeNumber = -2;
         }, "normal record 2 (stages 11 to 16, exclusive) may draw no knife"},
        {"no curve", [](StageCatalogue& c) { c.listNormalStateConfig[0].LerpTypes.clear(); },
         "normal record 0 (stages 1 to 6, exclusive) has no easing curve"},
        {"a crowded rim", [](StageCatalogue& c) {
             NormalStateConfig& r = c.listNormalStateConfig[1];
             r.CoinFrequency = r.StaticKnifeFrequency = r.ObstacleFrequency = 0;
             // A maximum is exclusive when it lies above its minimum, otherwise the minimum is the
             // most that counts: coins 1 to 9 give 8, knives 6 to 6 give 6, obstacles 4 to 1 give
             // 4, and 8 + 6 + 4 = 18.
             r.minCoinNumber = 1, r.maxCoinNumber = 9;
             r.minStaticKnifeNumber = 6, r.maxStaticKnifeNumber = 6;
             r.minObstacleNumber = 4, r.maxObstacleNumber = 1;
         }, "normal record 1 (stages 6 to 11, exclusive) may put 18 objects on the 16 rim positions"},
        {"a crowded boss", [](StageCatalogue& c) { c.listBossStateConfig[0].CoinNumber = 16; },
         "boss record 0 (\"Captain Cheddar\", after stage 5) puts 17 objects on the 16 rim positions"},
        {"a jerky turn where the player learns", [](StageCatalogue& c) {
             NormalStateConfig& r = c.listNormalStateConfig[3];
             r.MinTargetRotatingSpeed = 80, r.MaxTargetRotatingSpeed = 96;
             r.LerpTypes.push_back(LerpType::Liner);
         },
         "normal record 3 (stages 16 to 21, exclusive) changes its turning speed by up to 150 degrees a second from one "
         "frame to the next, over 90 on the first 20 stages"},
        {"a jerky boss where the player learns", [](StageCatalogue& c) {
             // Boss 3 follows stage 20, the last stage under the stricter limit, so this case also
             // pins that the boundary is included.
             BossStateConfig& b = c.listBossStateConfig[3];
             b.MinRotatingSpeed = 80, b.MaxRotatingSpeed = 96;
             b.LerpTypes = {LerpType::EaseOutQuart};
         },
         "boss record 3 (\"Pepperoni Pete\", after stage 20) changes its turning speed by up to 362 degrees a second from "
         "one frame to the next, over 90 on the first 20 stages"},
        {"a boss too fast to follow", [](StageCatalogue& c) { c.listBossStateConfig[40].MaxRotatingSpeed = 131; },
         "boss record 40 (\"Buzz Sawyer, the Returned\", after stage 205) turns at up to 512 degrees a second, over "
         "the 480 the eye can follow"},
        {"a layout of the wrong length", [](StageCatalogue& c) { c.listNormalStateConfig[4].Layouts = {{"short", "K...K"}}; },
         "normal record 4 (stages 21 to 26, exclusive): layout \"short\" has 5 places, not the rim's 16"},
        {"a layout with an unknown place", [](StageCatalogue& c) {
             // Exactly 16 places long, so the length rule stays quiet and the unknown letter is
             // the one problem.
             c.listNormalStateConfig[4].Layouts = {{"odd", "K...X...K...K..."}};
         }, "normal record 4 (stages 21 to 26, exclusive): layout \"odd\" has a place 'X' that is none of K, O, C and ."},
        {"a boss name too long for the banner", [](StageCatalogue& c) { c.listBossStateConfig[1].BossName = std::string(49, 'W'); },
         "boss record 1 (\"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\", after stage 10): its name is longer than the 48 "
         "characters the banner fits"},
        {"a behaviour line too long", [](StageCatalogue& c) { c.listBossStateConfig[1].BehaviourLine = std::string(41, 'x'); },
         "boss record 1 (\"Sir Shieldsworth\", after stage 10): its behaviour line is longer than the 40 characters the "
         "banner fits"},
        {"a boss without knives", [](StageCatalogue& c) { c.listBossStateConfig[1].KnifeNumber = 0; },
         "boss record 1 (\"Sir Shieldsworth\", after stage 10) has no knife"},
        {"a boss without curves", [](StageCatalogue& c) { c.listBossStateConfig[1].LerpTypes.clear(); },
         "boss record 1 (\"Sir Shieldsworth\", after stage 10) has no easing curve"},
        {"bosses out of order", [](StageCatalogue& c) { c.listBossStateConfig[2].FinishedState = 10; },
         "boss record 2 (\"Rubber Rex\", after stage 10) does not come after the boss before it"},
        {"a boss after no stage", [](StageCatalogue& c) { c.listBossStateConfig[0].FinishedState = 0; },
         "boss record 0 (\"Captain Cheddar\", after stage 0) follows no stage\n"
         "boss record 0 (\"Captain Cheddar\", after stage 0): its stage is not a checkpoint"},
        {"a boss stage that is no checkpoint", [](StageCatalogue& c) { c.listSavedState.erase(c.listSavedState.begin()); },
         "boss record 0 (\"Captain Cheddar\", after stage 5): its stage is not a checkpoint"},
        {"a checkpoint that is no stage", [](StageCatalogue& c) { c.listSavedState.push_back(0); },
         "checkpoint 0 is not a stage number"},
    };
    for (const Breakage& c : cases) {
        // Built anew for each case, so that one breakage cannot add its problem to the next.
        StageCatalogue catalogue = ShippedStageCatalogue::Create();
        c.breakIt(catalogue);
        std::vector<std::string> problems = StageCatalogueValidator::Problems(catalogue);
        EXPECT_EQ(Joined(problems), std::string(c.problem) + "\n") << c.what;
    }
}

TEST(StageCatalogueValidator, OverlapsAndRangesBelowOneAreAllowed) {
    StageCatalogue catalogue = ShippedStageCatalogue::Create();
    // A copy, not a reference: widening it must leave the shipped last record as it was. Added at
    // the end, it overlaps the records before it and starts below stage 1, and neither may count
    // as a problem.
    NormalStateConfig wide = catalogue.listNormalStateConfig.back();
    wide.MinState = INT_MIN;
    catalogue.listNormalStateConfig.push_back(wide);
    EXPECT_EQ(Joined(StageCatalogueValidator::Problems(catalogue)), "");
}

TEST(StageCatalogueValidator, CheckLogsEveryProblemAsAnError) {
    engine::Log::Clear();
    StageCatalogue catalogue = ShippedStageCatalogue::Create();
    // Two faults in different lists: both must reach the log, so a check that stopped at the first
    // one would fail here.
    catalogue.listBossStateConfig[3].KnifeNumber = 0;
    catalogue.listNormalStateConfig[4].LerpTypes.clear();
    EXPECT_FALSE(StageCatalogueValidator::Check(catalogue));
    EXPECT_TRUE(engine::Log::Contains("Stage catalogue: boss record 3 (\"Pepperoni Pete\", after stage 20) has no knife",
                                      engine::Log::Level::Error));
    EXPECT_TRUE(engine::Log::Contains("Stage catalogue: normal record 4", engine::Log::Level::Error));
}

} // namespace
