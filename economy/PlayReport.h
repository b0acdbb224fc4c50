#pragma once
#include "economy/PlayFact.h"

// Where the game tells what happens in play: the daily missions, the totals and (when a
// stage ends) the achievements hear it, those that exist.
class PlayReport {
public:
    static void Tell(PlayFact fact, int amount = 1);
    // Seconds of play, for the totals.
    static void PlayedFor(float seconds);
};
