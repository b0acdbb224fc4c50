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
