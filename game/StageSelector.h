#pragma once
#include <variant>

#include "game/StageCatalogue.h"

namespace QuillmereGames {
class StateManager;
}

// The stage to build on a load of the gameplay scene: a copy of a normal or a boss record,
// or nothing when the catalogue has no normal record at all.
using StageChoice = std::variant<std::monostate, NormalStateConfig, BossStateConfig>;

// Chooses the stage of each load of the gameplay scene and keeps the two stored points of a
// run: the checkpoint "STATE_SAVED_POINT", the stage a run starts from (1 when absent), and
// the boss point "BOSS_SAVED_STATE", the FinishedState of the next boss (0 when not yet
// set, -1 once every boss is beaten). The game controller calls InitialiseBossPoint and
// HandleState when it prepares a stage, ApplyCheckpoint for every cleared stage and
// AdvanceBossPoint for a cleared boss stage. The stage number lives in StateManager, and
// so does the stage waiting to be played out: a load while one waits (a return from the
// shop) builds that stage again; only a cleared stage (StateManager::EndStage) or a lost
// one (ResetState) lets the next load move on.
//
// Test overrides, as the designer sets them: testingNormalState above 0 replays that
// normal stage on every load, testingBossState above 0 (with no normal test) that boss.
// Any non-zero override stops the writes that belong to it.
//
// The catalogue should pass StageCatalogueValidator. Where it does not, play goes on: a
// stage number no record covers plays the last normal record, and a boss test naming no
// boss plays the next normal stage instead; each says so in the log. Stored points that
// no run could have written (an edited store, a catalogue that changed) are mended, with a
// warning: a checkpoint below 1 starts the run at stage 1, and a boss point that names no
// boss becomes the first boss beyond it (NoBossLeft when there is none).
class StageSelector {
public:
    static constexpr const char* StateSavedPoint_PPK = "STATE_SAVED_POINT";
    static constexpr const char* BossState_PPK = "BOSS_SAVED_STATE";
    static constexpr int NoBossLeft = -1;

    // Keeps references to the catalogue's lists, which must outlive the selector (nothing is
    // copied: a stage change allocates nothing for them).
    StageSelector(const StageCatalogue& catalogue, int testingNormalState = 0, int testingBossState = 0)
        : StageSelector(catalogue.listNormalStateConfig, catalogue.listBossStateConfig, catalogue.listSavedState,
                        testingNormalState, testingBossState) {}
    StageSelector(StageCatalogue&&, int = 0, int = 0) = delete;
    StageSelector(const std::vector<NormalStateConfig>& normal, const std::vector<BossStateConfig>& bosses,
                  const std::vector<int>& saved, int testingNormalState = 0, int testingBossState = 0);

    // An unset boss point becomes the first boss's FinishedState; one naming no boss, the
    // first boss beyond it.
    void InitialiseBossPoint() const;
    // Moves the stage number on as the stage requires and returns the stage to build.
    StageChoice HandleState() const;
    // The cleared stage becomes the checkpoint if it is one of the checkpoint stages.
    void ApplyCheckpoint() const;
    // After a boss is cleared: the first boss in list order beyond the stored one is next,
    // or NoBossLeft when there is none, so normal stages go on.
    void AdvanceBossPoint() const;

private:
    StageChoice HeldOrNextStage(QuillmereGames::StateManager& progress) const;
    StageChoice BossOrNextNormalStage(int finishedState) const;
    StageChoice NextNormalStage() const;
    StageChoice NormalStageCovering(int stage) const;
    int Checkpoint() const;
    // The first boss in list order whose FinishedState lies beyond the point; NoBossLeft
    // when none does.
    int BossAfter(int point) const;
    bool NamesBoss(int point) const;

    const std::vector<NormalStateConfig>& normal_;
    const std::vector<BossStateConfig>& bosses_;
    const std::vector<int>& saved_;
    int testingNormalState_;
    int testingBossState_;
};
