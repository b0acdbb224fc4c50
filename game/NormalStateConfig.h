#pragma once
#include <string>
#include <vector>

#include "field/LerpType.h"
#include "game/RimLayout.h"

// A range of normal stages, MinState <= n < MaxState, with the bounds of the stage's random
// draws. Integer draws take the lower bound and stop below the upper one (equal bounds give
// that bound); each frequency is the chance that the stage has objects of that kind on the
// rim at all.
struct NormalStateConfig {
    int MinState = 0;
    int MaxState = 0;
    int MinKnifeNumber = 0;
    int MaxKnifeNumber = 0;
    int MinTargetRotatingSpeed = 0;
    int MaxTargetRotatingSpeed = 0;
    float CoinFrequency = 0;
    int minCoinNumber = 0;
    int maxCoinNumber = 0;
    float StaticKnifeFrequency = 0;
    int minStaticKnifeNumber = 0;
    int maxStaticKnifeNumber = 0;
    float ObstacleFrequency = 0;
    int minObstacleNumber = 0;
    int maxObstacleNumber = 0;
    // The easing curves the target may turn along; never empty.
    std::vector<LerpType> LerpTypes;
    // The range's look: the target's, the backdrop's and the obstacles' pictures; empty
    // keeps the scene's.
    std::string TargetSprite;
    std::string BackdropSprite;
    std::string ObstacleSprite;
    // With this chance (when there are layouts) the rim is one of the designed layouts,
    // drawn at random, in place of the random coins, knives and obstacles.
    float LayoutFrequency = 0;
    std::vector<RimLayout> Layouts;
};
