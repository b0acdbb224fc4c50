#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "game/RimGeometry.h"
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
// - every checkpoint is a stage number (1 or more);
// - on the stages where the player learns (1 to LearningStages, bosses included) the
//   target's turning speed never changes by more than TurnJumpLimit degrees a second
//   from one frame to the next, at the fastest speed of the record's draw over the
//   smallest turn, within a turn and where one hands over to the next (either way);
// - every boss's name and behaviour line fit the banner (LongestBossName, LongestBehaviourLine);
// - every designed rim layout has exactly the 16 places of the rim, each K, O, C or '.';
// - no stage, bosses included, turns faster than TurnSpeedLimit degrees a second in any
//   frame, at the fastest speed of its draw along the steepest of its curves (with a
//   sliding rim's slide on top).
class StageCatalogueValidator {
public:
    static constexpr int RimPositions = RimGeometry::kPlaces;
    static constexpr int LearningStages = 20;
    static constexpr float TurnJumpLimit = 90;
    // The target's smallest turn in degrees (its minRotatingAngle in the gameplay scene):
    // the shortest turns at a given speed change it fastest.
    static constexpr int SmallestTurn = 50;
    // Beyond this the eye no longer follows the rim: a stage is a lottery, not a test.
    static constexpr float TurnSpeedLimit = 480;
    // The longest boss name and behaviour line the banner fits at its smallest size.
    static constexpr std::size_t LongestBossName = 48;
    static constexpr std::size_t LongestBehaviourLine = 40;
    // The target's largest turn in degrees (maxRotatingAngle): the longest turns come
    // nearest a curve's steepest point.
    static constexpr int LargestTurn = 360;

    // The greatest frame-to-frame change of turning speed, in degrees a second, over turns
    // of `turn` degrees at `speed` degrees a second along any of the curves, played at 60
    // frames a second as the target plays them, each followed by any other either way.
    static float GreatestTurnJump(float speed, const std::vector<LerpType>& curves, float turn = SmallestTurn);

    // The fastest turning of any frame, in degrees a second, over turns of `turn` degrees at
    // `speed` degrees a second along any of the curves, played at 60 frames a second.
    static float GreatestTurnSpeed(float speed, const std::vector<LerpType>& curves, float turn = LargestTurn);

    // The fastest mean speed (degrees a second) at which no turn along the curves, with
    // `slide` degrees a second of the rim's objects on top, goes past TurnSpeedLimit in any
    // frame; 0 for no curve.
    static float SpeedCap(const std::vector<LerpType>& curves, float slide = 0);
    // The greatest whole speed up to `speed` at which no turn along the curves, with `slide`
    // on top, goes past TurnSpeedLimit in any frame, as measured frame by frame.
    static int FastestWithin(int speed, const std::vector<LerpType>& curves, float slide = 0);

    // One line per broken condition, naming the record; empty for a sound catalogue.
    static std::vector<std::string> Problems(const StageCatalogue& catalogue);
    // Logs every problem as an error; true when there is none.
    static bool Check(const StageCatalogue& catalogue);

private:
    static void CheckNormal(const NormalStateConfig& record, std::size_t index, std::vector<std::string>& problems);
    static void CheckBoss(const StageCatalogue& catalogue, std::size_t index, std::vector<std::string>& problems);
    static void CheckCoverage(const std::vector<NormalStateConfig>& records, std::vector<std::string>& problems);
    static void CheckTurns(const std::string& name, int greatestSpeed, const std::vector<LerpType>& curves,
                           std::vector<std::string>& problems);
    static void CheckLayout(const std::string& name, const RimLayout& layout, std::vector<std::string>& problems);
    // `slide`: how fast the rim's objects go round on top of the turn, degrees a second.
    static void CheckSpeed(const std::string& name, int greatestSpeed, const std::vector<LerpType>& curves,
                           std::vector<std::string>& problems, float slide = 0);
};
