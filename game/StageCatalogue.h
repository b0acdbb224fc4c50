#pragma once
#include <vector>

#include "game/BossStateConfig.h"
#include "game/NormalStateConfig.h"

// The designer's stages: normal records (the first in list order that covers a stage
// number wins), boss records in ascending order of FinishedState, and the checkpoint stages
// (a stage in listSavedState becomes the start of later runs once it is cleared).
struct StageCatalogue {
    std::vector<NormalStateConfig> listNormalStateConfig;
    std::vector<BossStateConfig> listBossStateConfig;
    std::vector<int> listSavedState;
};
