#pragma once
#include "game/StageCatalogue.h"

// The stages the game ships with: a gentle first stage with nothing on the rim, then more
// knives, faster turns and trickier curves, knives stuck in the rim from stage 2 and
// obstacles from stage 10; a boss after every fifth stage up to stage 60, each boss stage a
// checkpoint; normal stages without end after the last boss.
class ShippedStageCatalogue {
public:
    static StageCatalogue Create();
};
