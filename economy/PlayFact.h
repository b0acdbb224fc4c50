#pragma once

// Something that happened in play, as the daily missions count it. The game reports each
// as it happens; an amount rides with each report (a stage number for StageReached).
enum class PlayFact {
    KnifeThrown,
    KnifeStuck,
    CoinStruck,
    StageCleared,
    // A stage cleared without a continue.
    StageClearedClean,
    BossBeaten,
    BossBeatenClean,
    // The stage number that play began on.
    StageReached,
    // A run of play ended in a game over.
    RunPlayed,
    ContinueUsed,
    DailyRewardTaken,
};

// The facts after which a stage's counts are settled (a stage cleared, a run ended, a
// continue taken): the moments the counters save and the achievements are checked.
constexpr bool EndsAStage(PlayFact fact) {
    return fact == PlayFact::StageCleared || fact == PlayFact::RunPlayed || fact == PlayFact::ContinueUsed;
}
