#include "game/StageCatalogueValidator.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

namespace {

// The extremes of an integer draw between a and b: a <= n < b, a when a == b, and
// b < n <= a when b < a.
int LeastDraw(int a, int b) { return b < a ? b + 1 : a; }
int GreatestDraw(int a, int b) { return a < b ? b - 1 : a; }

std::string NormalName(const NormalStateConfig& record, std::size_t index) {
    return "normal record " + std::to_string(index) + " (stages " + std::to_string(record.MinState) + " to " +
           std::to_string(record.MaxState) + ", exclusive)";
}

std::string BossName(const BossStateConfig& record, std::size_t index) {
    return "boss record " + std::to_string(index) + " (\"" + record.BossName + "\", after stage " +
           std::to_string(record.FinishedState) + ")";
}

std::string Uncovered(std::int64_t first, std::int64_t last) {
    std::string span = first == last ? "stage " + std::to_string(first) + " is"
                                     : "stages " + std::to_string(first) + " to " + std::to_string(last) + " are";
    return span + " covered by no normal record";
}

} // namespace

std::vector<std::string> StageCatalogueValidator::Problems(const StageCatalogue& catalogue) {
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < catalogue.listNormalStateConfig.size(); ++i)
        CheckNormal(catalogue.listNormalStateConfig[i], i, problems);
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
    if (LeastDraw(r.MinKnifeNumber, r.MaxKnifeNumber) < 1) problems.push_back(name + " may draw no knife");
    if (r.LerpTypes.empty()) problems.push_back(name + " has no easing curve");
    int rim = GreatestDraw(r.minCoinNumber, r.maxCoinNumber) +
              GreatestDraw(r.minStaticKnifeNumber, r.maxStaticKnifeNumber) +
              GreatestDraw(r.minObstacleNumber, r.maxObstacleNumber);
    if (rim > RimPositions)
        problems.push_back(name + " may put " + std::to_string(rim) + " objects on the " +
                           std::to_string(RimPositions) + " rim positions");
}

void StageCatalogueValidator::CheckBoss(const StageCatalogue& catalogue, std::size_t index,
                                        std::vector<std::string>& problems) {
    const BossStateConfig& r = catalogue.listBossStateConfig[index];
    const std::string name = BossName(r, index);
    if (r.FinishedState < 1) problems.push_back(name + " follows no stage");
    if (index > 0 && r.FinishedState <= catalogue.listBossStateConfig[index - 1].FinishedState)
        problems.push_back(name + " does not come after the boss before it");
    if (r.KnifeNumber < 1) problems.push_back(name + " has no knife");
    if (r.LerpTypes.empty()) problems.push_back(name + " has no easing curve");
    int rim = r.CoinNumber + r.StaticKnifeNumber + r.ObstacleNumber;
    if (rim > RimPositions)
        problems.push_back(name + " puts " + std::to_string(rim) + " objects on the " +
                           std::to_string(RimPositions) + " rim positions");
    const std::vector<int>& saved = catalogue.listSavedState;
    if (std::find(saved.begin(), saved.end(), r.FinishedState) == saved.end())
        problems.push_back(name + ": its stage is not a checkpoint");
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
        next = std::max(next, end);
    }
    if (next < INT_MAX) problems.push_back(Uncovered(next, INT_MAX - 1));
}
