#include "game/ShippedStageCatalogue.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string>

#include "art/PictureNames.h"
#include "game/StageCatalogueValidator.h"

namespace {

using L = LerpType;

constexpr int kStagesPerRange = 5;
constexpr int kLooks = static_cast<int>(art::PictureNames::Targets.size());
static_assert(art::PictureNames::Backdrops.size() == art::PictureNames::Targets.size());
constexpr int kStagesPerLook = 10;

// How hard a stage is, at the anchor stages; the ranges between take the values in
// between. Knives and the speed (degrees per second, the mean of a turn) are the lower
// ends of their draws; pre-stuck knives and obstacles the most a stage may have, with the
// chance that it has any. The climb levels off at stage 61: later stages are harder by
// their tricks (the curves below), not by more of the same.
struct Anchor {
    int stage;
    float knives, speed, stuck, stuckChance, obstacles, obstacleChance, coins, coinChance;
};
constexpr Anchor kAnchors[] = {
    {1, 4, 50, 0, 0, 0, 0, 1, 0.5f},
    {6, 5, 72, 1.5f, 0.8f, 0, 0, 2, 0.6f},
    {11, 5, 72, 1.5f, 0.8f, 1, 0.2f, 2, 0.6f},
    {16, 5, 75, 1.5f, 0.8f, 1, 0.3f, 2, 0.6f},
    {21, 5, 76, 1.5f, 0.8f, 1, 0.4f, 3, 0.7f},
    {26, 6, 78, 1.5f, 0.8f, 1.1f, 0.45f, 3, 0.7f},
    {31, 6, 82, 2, 0.8f, 1.2f, 0.5f, 3, 0.7f},
    {36, 6.5f, 87, 2, 0.8f, 1.3f, 0.55f, 3, 0.7f},
    {41, 7, 96, 2, 0.8f, 1.4f, 0.6f, 3, 0.7f},
    {51, 7.4f, 98, 2, 0.8f, 1.7f, 0.65f, 3, 0.7f},
    {61, 7.4f, 100, 2, 0.8f, 2, 0.7f, 3, 0.7f},
    {ShippedStageCatalogue::kHardestFrom, 7.4f, 100, 2, 0.8f, 2, 0.7f, 4, 0.8f},
};

Anchor At(int stage) {
    const Anchor* next = std::find_if(std::begin(kAnchors), std::end(kAnchors), [stage](const Anchor& a) { return a.stage > stage; });
    if (next == std::begin(kAnchors)) return *next;
    if (next == std::end(kAnchors)) return *(next - 1);
    const Anchor& a = *(next - 1);
    const float t = static_cast<float>(stage - a.stage) / static_cast<float>(next->stage - a.stage);
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return {stage,
            mix(a.knives, next->knives),
            mix(a.speed, next->speed),
            mix(a.stuck, next->stuck),
            mix(a.stuckChance, next->stuckChance),
            mix(a.obstacles, next->obstacles),
            mix(a.obstacleChance, next->obstacleChance),
            mix(a.coins, next->coins),
            mix(a.coinChance, next->coinChance)};
}

int Whole(float x) { return static_cast<int>(std::lround(x)); }

// The curves of the turns, a new trick at a time: eased both ways while the player learns
// (no jump in turning speed between frames), a steeper ease from 16, a sudden start among
// six turns from 26, a steeper ease still and a sudden stop from 61 and from 81 a linear
// turn, which reverses at full speed.
std::vector<L> Curves(int stage) {
    if (stage <= 15) return {L::EaseInOutQuad};
    if (stage <= 25) return {L::EaseInOutQuad, L::EaseInOutCubic};
    if (stage <= 40) return {L::EaseInOutQuad, L::EaseInOutCubic, L::EaseInOutQuad, L::EaseInOutCubic, L::EaseInOutQuad, L::EaseOutQuad};
    if (stage <= 60)
        return {L::EaseInOutQuad, L::EaseInOutCubic, L::EaseInOutQuad, L::EaseInOutCubic, L::EaseInOutQuad, L::EaseOutQuad};
    if (stage <= 80)
        return {L::EaseInOutQuad,  L::EaseInOutCubic, L::EaseInOutQuart, L::EaseInOutCubic,
                L::EaseInOutQuad, L::EaseOutQuad,    L::EaseInOutQuad,  L::EaseInOutCubic, L::EaseInQuad};
    return {L::EaseInOutQuad, L::EaseInOutCubic, L::EaseInOutQuart, L::EaseInOutCubic, L::EaseInOutQuad, L::EaseOutQuad,
            L::EaseInOutQuad, L::EaseInOutCubic, L::EaseInQuad, L::Liner};
}

// The upper end of a speed draw (exclusive) that starts at `least`, 15 wide, held down so
// that no turn along the curves (with any slide of the rim on top) goes faster than the cap
// at its steepest.
int SpeedEnd(int least, const std::vector<L>& curves, float slide = 0) {
    return StageCatalogueValidator::FastestWithin(least + 15, curves, slide) + 1;
}

// The designed rims, each brought in at its stage, mixed in with the random ones from
// stage 21: knives only first, then obstacles, then coins, then knives and obstacles
// together, then the tight ones.
struct DesignedRim {
    int from;
    RimLayout layout;
};
const std::vector<DesignedRim>& DesignedRims() {
    static const std::vector<DesignedRim> rims = {
        {21, {"two opposite", "K.......K......."}},       {21, {"a ring of four", "K...K...K...K..."}},
        {21, {"a fan of three", "K.K.K..........."}},     {21, {"three apart", "K....K....K....."}},
        {31, {"two walls", "O.......O......."}},          {31, {"four walls", "O...O...O...O..."}},
        {31, {"halves", "OO......KK......"}},             {51, {"alternating", "K.O.K.O.K.O....."}},
        {51, {"pairs", "KO......KO......"}},              {61, {"two guarded", "OKO.....OKO....."}},
        {61, {"a narrow gap", "KK.KK..........."}},       {41, {"a ring of coins", "C.C.C.C.C.C.C.C."}},
        {41, {"coins between", "K.C.K.C.K.C....."}},
    };
    return rims;
}
constexpr float kLayoutChance = 0.3f;

std::vector<RimLayout> LayoutsFor(int stage) {
    std::vector<RimLayout> layouts;
    for (const DesignedRim& rim : DesignedRims())
        if (rim.from <= stage) layouts.push_back(rim.layout);
    return layouts;
}

// One to `most` objects with that chance; none at all without a chance (a frequency of 0
// still lets a chance draw of exactly 0 through, so the counts are 0 too).
void SetObjects(float chance, float most, float& frequency, int& min, int& max) {
    frequency = chance;
    min = chance > 0 ? 1 : 0;
    max = chance > 0 ? std::max(1, Whole(most)) + 1 : 0;
}

NormalStateConfig Range(int first, int end) {
    const Anchor a = At(first);
    NormalStateConfig r;
    r.MinState = first;
    r.MaxState = end;
    // Knives to throw: two counts from the anchor's whole part, three from a half up, so
    // that the mean climbs half a knife at a time (a whole knife is a big step for a slow
    // player).
    r.MinKnifeNumber = static_cast<int>(std::floor(a.knives));
    r.MaxKnifeNumber = r.MinKnifeNumber + (a.knives - static_cast<float>(r.MinKnifeNumber) >= 0.5f ? 3 : 2);
    r.LerpTypes = Curves(first);
    r.MaxTargetRotatingSpeed = SpeedEnd(Whole(a.speed), r.LerpTypes);
    r.MinTargetRotatingSpeed = std::min(Whole(a.speed), r.MaxTargetRotatingSpeed - 1);
    SetObjects(a.coinChance, a.coins, r.CoinFrequency, r.minCoinNumber, r.maxCoinNumber);
    SetObjects(a.stuckChance, a.stuck, r.StaticKnifeFrequency, r.minStaticKnifeNumber, r.maxStaticKnifeNumber);
    SetObjects(a.obstacleChance, a.obstacles, r.ObstacleFrequency, r.minObstacleNumber, r.maxObstacleNumber);
    // The woods take turns; each round of them the skies move on by one more, so that a
    // wood meets every sky before any pairing comes back (after 64 ranges of ten).
    const int range = (first - 1) / kStagesPerLook;
    r.TargetSprite = art::PictureNames::Targets[static_cast<std::size_t>(range % kLooks)];
    r.BackdropSprite = art::PictureNames::Backdrops[static_cast<std::size_t>((range + range / kLooks) % kLooks)];
    // The obstacles change kind every twenty stages.
    r.ObstacleSprite = art::PictureNames::Obstacles[static_cast<std::size_t>(range / 2) % art::PictureNames::Obstacles.size()];
    r.Layouts = LayoutsFor(first);
    r.LayoutFrequency = r.Layouts.empty() ? 0 : kLayoutChance;
    return r;
}

std::vector<NormalStateConfig> NormalStages() {
    std::vector<NormalStateConfig> stages;
    for (int first = 1; first < ShippedStageCatalogue::kHardestFrom; first += kStagesPerRange)
        stages.push_back(Range(first, first + kStagesPerRange));
    const int last = stages.back().MaxState;
    // The rest at the hardest settings, still changing their look every ten stages up to
    // kLooksUntil; beyond it one record goes on for ever.
    for (int first = last; first <= ShippedStageCatalogue::kLooksUntil; first += kStagesPerRange)
        stages.push_back(Range(first, first + kStagesPerRange));
    NormalStateConfig endless = Range(stages.back().MaxState, INT_MAX);
    stages.push_back(endless);
    return stages;
}

// The bosses in PictureNames::Bosses order, each before its sky.
constexpr std::array<const char*, art::PictureNames::Bosses.size()> kBossNames{
    "Captain Cheddar", "Sir Shieldsworth",  "Rubber Rex",      "Pepperoni Pete", "Planet Wobble",   "The Tick-Tock Tyrant",
    "Duchess Sprinkles", "Admiral Northby", "DJ Spindle",      "Count Crumble",  "Bosun Buoy",      "Madame Petal",
    "Melon Marauder",  "Sir Citrus",        "Baron Cog",       "Bullseye Betty", "Buzz Sawyer",     "King Sol",
    "Lady Lunar",      "Beach Bonzo",       "Frostbite Fred",  "Granny Crust",   "Wagon Wheeler",   "The Watcher",
};
// Each later round of them comes back under a title of its own.
constexpr const char* kRoundTitles[] = {"the Returned",  "Twice Spun",       "the Unbowed",     "of the Iron Rim",
                                        "the Relentless", "Reforged",         "the Untouched",   "Lord of Knives",
                                        "the Dizzy Doom", "Evermore",         "the Whirlwind",   "the Last Stand",
                                        "the Unstoppable", "of a Thousand Turns", "the Legend", "Forever Spinning"};

std::string BossName(std::size_t index) {
    const std::size_t round = index / kBossNames.size();
    const std::string name = kBossNames[index % kBossNames.size()];
    if (round == 0) return name;
    return name + ", " + kRoundTitles[(round - 1) % std::size(kRoundTitles)];
}

// The bosses' ways of playing, each brought in at its stage and then taken in turn with
// those before it; the bosses before the first play by their counts alone.
// Each way also weighs in obstacles on the rim, as measured with the model player, so that
// every way is a step above its range and none a wall: a reversal at every hit and a shield
// take one fewer, sliding obstacles two more.
struct BossWay {
    int from;
    BossBehaviour behaviour;
    const char* line;
    int obstacles;
};
constexpr BossWay kBossWays[] = {
    {25, BossBehaviour::SpeedsUpWithEachKnife, "Turns faster with every knife", 0},
    {45, BossBehaviour::ReversesOnEveryHit, "Turns back at every hit", -1},
    {65, BossBehaviour::SecondPhaseAtHalf, "Speeds up at half its knives", 0},
    {85, BossBehaviour::ShieldedArc, "A shield guards part of its rim", -1},
    {105, BossBehaviour::SlidingRim, "Its obstacles slide round the rim", 2},
    {125, BossBehaviour::MovingGap, "A walled rim with a gap that moves", 0},
};

// The way of the boss at `index`, or none before the first comes in.
const BossWay* WayOf(std::size_t index, int stage) {
    std::vector<const BossWay*> open;
    for (const BossWay& way : kBossWays)
        if (way.from <= stage) open.push_back(&way);
    if (open.empty()) return nullptr;
    // The newest way first when it comes in, then all of them in turn.
    return open[(index + open.size() - 1) % open.size()];
}

// A step harder than the range it ends: two knives more to throw up to stage 10, one after
// (two were a wall for slow players at 15 and 20; from 25 its way of playing is the step), about as many knives and obstacles on the rim as the range has
// on average (one knife at least; from stage 65, where the range's own turns are hard, half
// an obstacle fewer), a twentieth more speed, and coins worth the fight. It turns along the
// range's curves.
BossStateConfig Boss(std::size_t index) {
    const int stage = static_cast<int>(index + 1) * kStagesPerRange;
    const Anchor a = At(stage - kStagesPerRange + 1);
    BossStateConfig b;
    b.BossSprite = art::PictureNames::Bosses[index % kBossNames.size()];
    b.BackdropSprite = art::PictureNames::BossBackdrop(index % kBossNames.size());
    b.BossName = BossName(index);
    b.FinishedState = stage;
    b.KnifeNumber = Whole(a.knives) + (stage < 15 ? 2 : 1);
    b.LerpTypes = Curves(stage - kStagesPerRange + 1);
    const BossWay* way = WayOf(index, stage);
    if (way) {
        b.Behaviour = way->behaviour;
        b.BehaviourLine = way->line;
    }
    // A boss with a way of its own is hard enough at the range's speed.
    const float speed = a.speed * (b.Behaviour == BossBehaviour::None ? 1.05f : 1.0f);
    b.MaxRotatingSpeed = SpeedEnd(Whole(speed), b.LerpTypes, RimSlideSpeed(b.Behaviour));
    b.MinRotatingSpeed = std::min(Whole(speed), b.MaxRotatingSpeed - 1);
    b.CoinNumber = std::min(8, 3 + stage / 20);
    b.StaticKnifeNumber = std::max(1, Whole((1 + a.stuck) / 2 * a.stuckChance));
    b.ObstacleNumber = std::max(0, Whole(a.obstacles * a.obstacleChance + (stage <= 60 ? 0.2f : -0.3f)) + (way ? way->obstacles : 0));
    // A walled boss's wall is its obstacles, and its gap is left free of knives.
    if (b.Behaviour == BossBehaviour::MovingGap) b.ObstacleNumber = b.StaticKnifeNumber = 0;
    return b;
}

} // namespace

StageCatalogue ShippedStageCatalogue::Create() {
    StageCatalogue catalogue{NormalStages(), {}, {}};
    for (std::size_t i = 0; i < kLastBoss / kStagesPerRange; ++i) {
        catalogue.listBossStateConfig.push_back(Boss(i));
        catalogue.listSavedState.push_back(catalogue.listBossStateConfig.back().FinishedState);
    }
    // Past the last boss a loss still goes back only to the last fifth stage cleared.
    for (int stage = kLastBoss + kStagesPerRange; stage <= kLooksUntil; stage += kStagesPerRange)
        catalogue.listSavedState.push_back(stage);
    return catalogue;
}

const StageCatalogue& ShippedStageCatalogue::Shared() {
    static const StageCatalogue shared = Create();
    return shared;
}
