#pragma once
#include "game/BossStateConfig.h"
#include "game/RimLayout.h"

// The challenge of one local day: a boss-like stage with one behaviour as its twist, its rim
// a layout turned by Turn places. Every field follows from the date alone.
struct ChallengeStage {
    BossStateConfig Stage;
    RimLayout Layout;
    int Turn = 0;
};
