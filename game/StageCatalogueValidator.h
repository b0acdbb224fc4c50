#pragma once
#include <string>
#include <vector>

#include "game/StageCatalogue.h"

// Checks a stage catalogue against what play relies on, when the gameplay scene is built:
// - there are normal and boss records;
// - normal records together cover every stage from 1 up to the largest 32-bit number
//   (that one excepted: an exclusive bound cannot name it; it plays the last record);
// - every stage has at least one knife, at least one easing curve, and no more objects
//   on the rim than its 16 positions, counting the largest draws whatever the frequency
//   (a frequency of 0 still places objects on a chance draw of exactly 0);
// - bosses come in strictly ascending order of FinishedState, from 1 on, and every boss's
//   stage is a checkpoint, so a lost fight is met again from that stage;
// - every checkpoint is a stage number (1 or more).
class StageCatalogueValidator {
public:
    static constexpr int RimPositions = 16;

    // One line per broken condition, naming the record; empty for a sound catalogue.
    static std::vector<std::string> Problems(const StageCatalogue& catalogue);
    // Logs every problem as an error; true when there is none.
    static bool Check(const StageCatalogue& catalogue);

private:
    static void CheckNormal(const NormalStateConfig& record, std::size_t index, std::vector<std::string>& problems);
    static void CheckBoss(const StageCatalogue& catalogue, std::size_t index, std::vector<std::string>& problems);
    static void CheckCoverage(const std::vector<NormalStateConfig>& records, std::vector<std::string>& problems);
};
