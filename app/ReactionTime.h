#pragma once
#include <cstdint>

#include "engine/core/RandomSource.h"

// How long a person takes from seeing a chance to the tap: a draw per throw from a normal
// spread around the mean (a quarter of the mean wide), never under a fifth of the mean.
// Its own random source, so that the game's draws stay as the seed makes them.
class ReactionTime {
public:
    ReactionTime(float meanSeconds, std::uint32_t seed);

    // Seconds; a new draw on every call.
    float Draw();

    float Mean() const { return mean_; }
    float Spread() const { return mean_ / 4; }

private:
    float mean_;
    engine::RandomSource random_;
};
