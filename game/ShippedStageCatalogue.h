#pragma once
#include "game/StageCatalogue.h"

// The stages the game ships with, a climb that levels off: ranges of five stages whose
// knives, speed, pre-stuck knives and obstacles grow from a few anchor stages in between
// (interpolated) up to stage 61, and hold from there; later stages are harder by their
// tricks, brought in one at a time (the turns' curves, designed rims from stage 21), never
// by a turn faster than the validator's cap. Turns ease in and out on the first twenty
// stages (slow where one turn hands over to the next); sudden starts, stops and reversals
// come in after that, a few turns in each list, never the most. A boss follows every fifth
// stage up to stage 1,000, a step harder than the stages around it and richer in coins,
// each boss stage a checkpoint (and every fifth stage after the last boss); the twelve boss
// pictures come round in turn, each round under new names. Each range of ten stages has its
// look: one of eight woods with one of eight skies, and one of three obstacles.
class ShippedStageCatalogue {
public:
    static StageCatalogue Create();
    // The same catalogue made once for the process: every stage builds its scene anew, and
    // making the catalogue (hundreds of records, each turn's speed cap measured) costs
    // several milliseconds and tens of thousands of allocations.
    static const StageCatalogue& Shared();

    static constexpr int kLastBoss = 1000;
    // The looks go on changing, and every fifth stage stays a checkpoint, up to this stage.
    static constexpr int kLooksUntil = 3000;
    static constexpr int kHardestFrom = 301;
};
