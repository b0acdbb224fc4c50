#pragma once
#include "game/StageCatalogue.h"

// The stages the game ships with, a climb rather than a wall: ranges of five stages whose
// knives, speed, pre-stuck knives and obstacles grow from a few anchor stages in between
// (interpolated), up to the hardest settings at stage 301, which every later stage keeps.
// Turns ease in and out on the first twenty stages (slow where one turn hands over to the
// next); sudden starts, stops and reversals come in after that, a few turns in each list,
// never the most. A boss follows every fifth stage up to stage 1,000, a step harder than
// the stages around it and richer in coins, each boss stage a checkpoint; the twelve boss
// pictures come round in turn, each round under new names. Each range of stages has its
// look: four target woods and four skies, changing every ten stages in turn.
class ShippedStageCatalogue {
public:
    static StageCatalogue Create();

    static constexpr int kLastBoss = 1000;
    static constexpr int kHardestFrom = 301;
};
