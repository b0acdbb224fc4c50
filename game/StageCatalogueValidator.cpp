/*
 * Turns a stage catalogue into a list of plain-language problems, one string per broken condition,
 * and leaves the catalogue unchanged. Problems drives the checks over the normal records, the
 * learning stages, the coverage, the bosses and the checkpoints; they share one vector, which they
 * only append to, so a bad record doesn't hide the faults of the next. Speed and smoothness are
 * measured rather than derived: TurnSpeeds replays a turn frame by frame, and the two Greatest
 * functions take the worst frame or the worst step between frames from it. Check wraps Problems
 * for callers that want log lines and a yes or no.
 */
#include "game/StageCatalogueValidator.h"

#include "engine/platform/Log.h"
#include "field/EasyType.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <utility>

namespace {

// The extremes of an integer draw between a and b: a <= n < b, a when a == b, and
// b < n <= a when b < a.
int LeastDraw(int a, int b) { return b < a ? b + 1 : a; }
// Bounds 4 and 6 give 5, and 5 and 5 give 5. Inverted bounds 5 and 2 give 5 here and 3 from
// LeastDraw.
int GreatestDraw(int a, int b) { return a < b ? b - 1 : a; }

std::string NormalName(const NormalStateConfig& record, std::size_t index) {
    return "normal record " + std::to_string(index) + " (stages " + std::to_string(record.MinState) + " to " +
           std::to_string(record.MaxState) + ", exclusive)";
}

std::string BossName(const BossStateConfig& record, std::size_t index) {
    return "boss record " + std::to_string(index) + " (\"" + record.BossName + "\", after stage " +
           std::to_string(record.FinishedState) + ")";
}

// Both ends are inclusive, so a caller holding an exclusive bound passes it less one.
std::string Uncovered(std::int64_t first, std::int64_t last) {
    std::string span = first == last ? "stage " + std::to_string(first) + " is"
                                     : "stages " + std::to_string(first) + " to " + std::to_string(last) + " are";
    return span + " covered by no normal record";
}

// The turning speed of every frame of one turn, in degrees a second, as the target turns
// it: time moves on a frame at a time and the eased part is clamped, so the last frame may
// run short.
std::vector<float> TurnSpeeds(LerpType curve, float turn, float speed, float sign) {
    // Callers must pass a speed and turn above zero: a zero speed makes the duration infinite and
    // the loop below would not end.
    constexpr float kFrame = 1.0f / 60;
    const float duration = turn / speed;
    std::vector<float> speeds;
    float before = 0;
    for (float t = 0; t < duration;) {
        t += kFrame;
        // The final step usually overshoots the duration, and the clamp holds the eased part at
        // the end of the turn. A turn of 50 degrees at 80 a second lasts 37.5 frames, so the 38th
        // covers only what is left but is still divided by a whole frame, and shows up as slower.
        const float k = std::clamp(EasyType::MatchedLerpType(curve, t / duration), 0.0f, 1.0f);
        speeds.push_back(sign * (k - before) * turn / kFrame);
        before = k;
    }
    return speeds;
}

// Slowing down counts like speeding up, and a reversal counts in full: 50 followed by -50 is a
// step of 100. Fewer than two frames give 0.
float GreatestStep(const std::vector<float>& speeds) {
    float greatest = 0;
    for (std::size_t i = 1; i < speeds.size(); ++i) greatest = std::max(greatest, std::fabs(speeds[i] - speeds[i - 1]));
    return greatest;
}

} // namespace

// Tries every ordered pair of curves, a curve after itself included, with the second turn going on
// or coming back. The first turn needs only one direction, since mirroring both turns leaves the
// size of each step the same. An empty curve list gives 0; the record checks report that case
// themselves.
float StageCatalogueValidator::GreatestTurnJump(float speed, const std::vector<LerpType>& curves, float turn) {
    if (speed <= 0 || turn <= 0) return 0;
    float greatest = 0;
    for (LerpType firstCurve : curves) {
        // From rest (the target before play) into the first turn, then on into the next.
        std::vector<float> one{0};
        const std::vector<float> first = TurnSpeeds(firstCurve, turn, speed, 1);
        one.insert(one.end(), first.begin(), first.end());
        for (LerpType next : curves)
            for (float sign : {1.0f, -1.0f}) {
                std::vector<float> both = one;
                const std::vector<float> two = TurnSpeeds(next, turn, speed, sign);
                both.insert(both.end(), two.begin(), two.end());
                greatest = std::max(greatest, GreatestStep(both));
            }
    }
    return greatest;
}

// One direction is enough here, because only the size of the speed matters.
float StageCatalogueValidator::GreatestTurnSpeed(float speed, const std::vector<LerpType>& curves, float turn) {
    if (speed <= 0 || turn <= 0) return 0;
    float greatest = 0;
    for (LerpType curve : curves)
        for (float frame : TurnSpeeds(curve, turn, speed, 1)) greatest = std::max(greatest, std::fabs(frame));
    return greatest;
}

// The steepest frame grows with the speed in proportion, so one probe speed tells it.
float StageCatalogueValidator::SpeedCap(const std::vector<LerpType>& curves) {
    constexpr float kProbe = 100;
    const float steepest = GreatestTurnSpeed(kProbe, curves) / kProbe;
    // The ratio says how many times the mean speed the steepest frame reaches: at a ratio of 2 the
    // cap is 480 / 2 = 240. Without curves the ratio is 0, and the test avoids dividing by it.
    return steepest > 0 ? TurnSpeedLimit / steepest : 0;
}

void StageCatalogueValidator::CheckSpeed(const std::string& name, int greatestSpeed, const std::vector<LerpType>& curves,
                                         std::vector<std::string>& problems) {
    const float fastest = GreatestTurnSpeed(static_cast<float>(greatestSpeed), curves);
    // A speed exactly at the limit passes. The comparison uses the unrounded value, so 480.3 is
    // reported although the message prints it as 480.
    if (fastest <= TurnSpeedLimit) return;
    char figure[32];
    std::snprintf(figure, sizeof figure, "%.0f", fastest);
    problems.push_back(name + " turns at up to " + figure + " degrees a second, over the " +
                       std::to_string(static_cast<int>(TurnSpeedLimit)) + " the eye can follow");
}

void StageCatalogueValidator::CheckLayout(const std::string& name, const RimLayout& layout,
                                          std::vector<std::string>& problems) {
    const std::string what = name + ": layout \"" + layout.Name + "\"";
    if (layout.Places.size() != RimPositions)
        problems.push_back(what + " has " + std::to_string(layout.Places.size()) + " places, not the rim's " +
                           std::to_string(RimPositions));
    // Runs even when the length is wrong, so a layout can earn two lines, but stops at the first
    // unknown letter so that it earns no more.
    for (char place : layout.Places)
        if (place != RimLayout::kKnife && place != RimLayout::kObstacle && place != RimLayout::kCoin && place != RimLayout::kFree) {
            problems.push_back(what + " has a place '" + std::string(1, place) + "' that is none of K, O, C and .");
            break;
        }
}

void StageCatalogueValidator::CheckTurns(const std::string& name, int greatestSpeed, const std::vector<LerpType>& curves,
                                         std::vector<std::string>& problems) {
    // Measured over the default smallest turn, whereas CheckSpeed uses the largest: a short turn
    // squeezes the same easing into fewer frames, which makes the steps between them bigger.
    const float jump = GreatestTurnJump(static_cast<float>(greatestSpeed), curves);
    if (jump <= TurnJumpLimit) return;
    char figure[32];
    std::snprintf(figure, sizeof figure, "%.0f", jump);
    problems.push_back(name + " changes its turning speed by up to " + figure + " degrees a second from one frame to " +
                       "the next, over " + std::to_string(static_cast<int>(TurnJumpLimit)) + " on the first " +
                       std::to_string(LearningStages) + " stages");
}

std::vector<std::string> StageCatalogueValidator::Problems(const StageCatalogue& catalogue) {
    std::vector<std::string> problems;
    const std::vector<NormalStateConfig>& normal = catalogue.listNormalStateConfig;
    for (std::size_t i = 0; i < normal.size(); ++i) CheckNormal(normal[i], i, problems);
    // The records that play the learning stages: the first in list order for each.
    std::set<std::size_t> learning;
    // One record usually covers several stages, and the set keeps its index once: a record from 1
    // to 6 is found for stages 1 to 5 but tested a single time. A record wholly hidden behind
    // earlier ones on these stages is not tested for jumps.
    for (int stage = 1; stage <= LearningStages; ++stage) {
        auto covers = [stage](const NormalStateConfig& r) { return r.MinState <= stage && stage < r.MaxState; };
        auto first = std::find_if(normal.begin(), normal.end(), covers);
        // A stage without a record is passed over here; CheckCoverage reports it.
        if (first != normal.end()) learning.insert(static_cast<std::size_t>(first - normal.begin()));
    }
    for (std::size_t i : learning)
        CheckTurns(NormalName(normal[i], i), GreatestDraw(normal[i].MinTargetRotatingSpeed, normal[i].MaxTargetRotatingSpeed),
                   normal[i].LerpTypes, problems);
    CheckCoverage(catalogue.listNormalStateConfig, problems);
    if (catalogue.listBossStateConfig.empty()) problems.push_back("the catalogue has no boss record");
    for (std::size_t i = 0; i < catalogue.listBossStateConfig.size(); ++i) CheckBoss(catalogue, i, problems);
    for (int stage : catalogue.listSavedState)
        if (stage < 1) problems.push_back("checkpoint " + std::to_string(stage) + " is not a stage number");
    return problems;
}

bool StageCatalogueValidator::Check(const StageCatalogue& catalogue) {
    std::vector<std::string> problems = Problems(catalogue);
    for (const std::string& problem : problems) engine::Log::Error("Stage catalogue: " + problem);
    return problems.empty();
}

void StageCatalogueValidator::CheckNormal(const NormalStateConfig& r, std::size_t index,
                                          std::vector<std::string>& problems) {
    const std::string name = NormalName(r, index);
    // The least draw decides, not the first bound: 0 and 3 can draw 0 and are reported, while the
    // inverted 3 and 0 draw 1 to 3 and pass.
    if (LeastDraw(r.MinKnifeNumber, r.MaxKnifeNumber) < 1) problems.push_back(name + " may draw no knife");
    if (r.LerpTypes.empty()) problems.push_back(name + " has no easing curve");
    CheckSpeed(name, GreatestDraw(r.MinTargetRotatingSpeed, r.MaxTargetRotatingSpeed), r.LerpTypes, problems);
    for (const RimLayout& layout : r.Layouts) CheckLayout(name, layout, problems);
    // Adds the three worst draws together. Exclusive upper bounds of 5, 3 and 3 over lower bounds
    // of 1 give 4 + 2 + 2 = 8. Designed layouts stay out of this sum; their length is checked
    // instead.
    int rim = GreatestDraw(r.minCoinNumber, r.maxCoinNumber) +
              GreatestDraw(r.minStaticKnifeNumber, r.maxStaticKnifeNumber) +
              GreatestDraw(r.minObstacleNumber, r.maxObstacleNumber);
    if (rim > RimPositions)
        problems.push_back(name + " may put " + std::to_string(rim) + " objects on the " +
                           std::to_string(RimPositions) + " rim positions");
}

// Takes the whole catalogue because a boss is also judged against the boss before it and the
// checkpoint list.
void StageCatalogueValidator::CheckBoss(const StageCatalogue& catalogue, std::size_t index,
                                        std::vector<std::string>& problems) {
    const BossStateConfig& r = catalogue.listBossStateConfig[index];
    const std::string name = BossName(r, index);
    if (r.FinishedState < 1) problems.push_back(name + " follows no stage");
    // Equal stages are reported too. The index test comes first so that the first boss doesn't
    // read before the start of the list.
    if (index > 0 && r.FinishedState <= catalogue.listBossStateConfig[index - 1].FinishedState)
        problems.push_back(name + " does not come after the boss before it");
    if (r.KnifeNumber < 1) problems.push_back(name + " has no knife");
    if (r.BossName.size() > LongestBossName)
        problems.push_back(name + ": its name is longer than the " + std::to_string(LongestBossName) +
                           " characters the banner fits");
    if (r.BehaviourLine.size() > LongestBehaviourLine)
        problems.push_back(name + ": its behaviour line is longer than the " + std::to_string(LongestBehaviourLine) +
                           " characters the banner fits");
    if (r.LerpTypes.empty()) problems.push_back(name + " has no easing curve");
    CheckSpeed(name, GreatestDraw(r.MinRotatingSpeed, r.MaxRotatingSpeed), r.LerpTypes, problems);
    // A boss's counts are fixed numbers, so they are added as they stand; only its speed is a
    // draw.
    int rim = r.CoinNumber + r.StaticKnifeNumber + r.ObstacleNumber;
    if (rim > RimPositions)
        problems.push_back(name + " puts " + std::to_string(rim) + " objects on the " +
                           std::to_string(RimPositions) + " rim positions");
    const std::vector<int>& saved = catalogue.listSavedState;
    if (std::find(saved.begin(), saved.end(), r.FinishedState) == saved.end())
        problems.push_back(name + ": its stage is not a checkpoint");
    if (r.FinishedState <= LearningStages)
        CheckTurns(name, GreatestDraw(r.MinRotatingSpeed, r.MaxRotatingSpeed), r.LerpTypes, problems);
}

// Walks the covered ranges in order of their first stage and reports every gap in 1 up to
// INT_MAX - 1.
void StageCatalogueValidator::CheckCoverage(const std::vector<NormalStateConfig>& records,
                                            std::vector<std::string>& problems) {
    if (records.empty()) {
        problems.push_back("the catalogue has no normal record");
        return;
    }
    std::vector<std::pair<std::int64_t, std::int64_t>> ranges;
    for (const NormalStateConfig& r : records)
        if (r.MinState < r.MaxState) ranges.emplace_back(r.MinState, r.MaxState);
    std::sort(ranges.begin(), ranges.end());
    std::int64_t next = 1;  // the first stage not yet known to be covered
    for (const auto& [first, end] : ranges) {
        if (first > next) problems.push_back(Uncovered(next, first - 1));
        // The maximum keeps a range nested in an earlier one from moving the mark back. With 1 to
        // 6, 4 to 9 and 12 to 20 the mark goes 6, 9, 20, and stages 9 to 11 are reported on the
        // way.
        next = std::max(next, end);
    }
    // Ends are exclusive, so a last record ending at INT_MAX leaves no gap; one ending at 20
    // leaves everything from stage 20 on.
    if (next < INT_MAX) problems.push_back(Uncovered(next, INT_MAX - 1));
}
