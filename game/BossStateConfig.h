#pragma once
#include <string>
#include <vector>

#include "field/LerpType.h"
#include "game/BossBehaviour.h"

// One boss stage, fought after the stage FinishedState is cleared; FinishedState also names
// the boss in the stored boss point. Its counts are exact; only its speed is drawn
// (MinRotatingSpeed <= speed < MaxRotatingSpeed).
struct BossStateConfig {
    // The name of the target's picture during the fight.
    std::string BossSprite;
    // The sky behind the fight; empty keeps the one shown.
    std::string BackdropSprite;
    std::string BossName;
    int FinishedState = 0;
    int KnifeNumber = 0;
    int MinRotatingSpeed = 0;
    int MaxRotatingSpeed = 0;
    int CoinNumber = 0;
    int StaticKnifeNumber = 0;
    int ObstacleNumber = 0;
    std::vector<LerpType> LerpTypes;
    BossBehaviour Behaviour = BossBehaviour::None;
    // The behaviour told in one line under the name on the boss's banner; empty for none.
    std::string BehaviourLine;
};
