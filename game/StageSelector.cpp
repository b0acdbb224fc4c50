/*
 * Decides which record a load of the gameplay scene builds, from the stage number in StateManager,
 * two points in the preference store and two test overrides. HandleState tries the normal test,
 * then the boss test, then HeldOrNextStage, and each of them ends in a lookup by number in the
 * normal or the boss list. InitialiseBossPoint has to run first, since an unset boss point of 0
 * equals the stage number of a fresh run. ApplyCheckpoint and AdvanceBossPoint write the points
 * that later choices read.
 */
#include "game/StageSelector.h"

#include "engine/platform/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/StateManager.h"

#include <algorithm>
#include <string>

using QuillmereGames::StateManager;

namespace {
engine::PreferenceStore& Store() { return engine::Preferences::Current(); }
} // namespace

StageSelector::StageSelector(const std::vector<NormalStateConfig>& normal, const std::vector<BossStateConfig>& bosses,
                             const std::vector<int>& saved, int testingNormalState, int testingBossState)
    : normal_(normal), bosses_(bosses), saved_(saved), testingNormalState_(testingNormalState), testingBossState_(testingBossState) {}

void StageSelector::InitialiseBossPoint() const {
    const int stored = Store().GetInt(BossState_PPK, 0);
    if (bosses_.empty() || stored == NoBossLeft || NamesBoss(stored)) return;
    if (stored == 0) {
        Store().SetInt(BossState_PPK, bosses_.front().FinishedState);
        return;
    }
    // Left as it is, a point no stage number meets would keep every later boss away.
    const int next = BossAfter(stored);
    engine::Log::Warning("The stored boss point " + std::to_string(stored) + " names no boss; " +
                         (next == NoBossLeft ? std::string("no boss is left")
                                             : "the boss after stage " + std::to_string(next) + " is next"));
    // With bosses at 5 and 10, a stored 7 becomes 10 and a stored 12 becomes NoBossLeft.
    Store().SetInt(BossState_PPK, next);
}

StageChoice StageSelector::HandleState() const {
    StateManager* progress = StateManager::Instance();
    if (!progress) {
        engine::Log::Error("No stage can be chosen: there is no StateManager");
        return {};
    }
    if (testingNormalState_ > 0) {
        // The reset puts the number back to 0, so adding the override lands on the same stage at
        // every load.
        progress->ResetState();
        progress->AddState(testingNormalState_);
        return NormalStageCovering(progress->CurrentState());
    }
    if (testingBossState_ > 0) return BossOrNextNormalStage(testingBossState_);
    StageChoice choice = HeldOrNextStage(*progress);
    // Anything but a boss record is held as Normal, including the normal stage played in place of
    // a missing boss.
    progress->Hold(std::holds_alternative<BossStateConfig>(choice) ? StateManager::HeldStage::Boss
                                                                   : StateManager::HeldStage::Normal);
    return choice;
}

// A stage chosen on an earlier load and not played out is built again under its number.
StageChoice StageSelector::HeldOrNextStage(StateManager& progress) const {
    const int bossPoint = Store().GetInt(BossState_PPK, 0);
    switch (progress.Held()) {
    case StateManager::HeldStage::Normal: return NormalStageCovering(progress.CurrentState());
    // A held boss is found by the stored point, so the point may move only once that boss is
    // cleared; moved earlier, it would bring the next boss instead.
    case StateManager::HeldStage::Boss: return BossOrNextNormalStage(bossPoint);
    case StateManager::HeldStage::None: break;
    }
    // A boss shares the number of the stage before it. At number 5 with point 5 the boss is chosen
    // and the number stays 5; once the point has moved to 10, the same 5 leads on to normal stage
    // 6.
    if (progress.CurrentState() == bossPoint) return BossOrNextNormalStage(bossPoint);
    return NextNormalStage();
}

void StageSelector::ApplyCheckpoint() const {
    StateManager* progress = StateManager::Instance();
    if (testingNormalState_ != 0 || !progress) return;
    // This must be read before the next HandleState moves the number on, or the wrong stage would
    // be tested.
    int stage = progress->CurrentState();
    if (std::find(saved_.begin(), saved_.end(), stage) != saved_.end()) Store().SetInt(StateSavedPoint_PPK, stage);
}

void StageSelector::AdvanceBossPoint() const {
    if (testingBossState_ != 0) return;
    Store().SetInt(BossState_PPK, BossAfter(Store().GetInt(BossState_PPK, 0)));
}

int StageSelector::BossAfter(int point) const {
    for (const BossStateConfig& boss : bosses_)
        if (boss.FinishedState > point) return boss.FinishedState;
    return NoBossLeft;
}

bool StageSelector::NamesBoss(int point) const {
    return std::any_of(bosses_.begin(), bosses_.end(), [point](const BossStateConfig& boss) { return boss.FinishedState == point; });
}

StageChoice StageSelector::BossOrNextNormalStage(int finishedState) const {
    for (const BossStateConfig& boss : bosses_)
        if (boss.FinishedState == finishedState) return boss;
    engine::Log::Warning("No boss record is fought after stage " + std::to_string(finishedState) +
                         "; the next normal stage is played instead");
    return NextNormalStage();
}

StageChoice StageSelector::NextNormalStage() const {
    // Not null here: HandleState, the one way in, returns early without a StateManager.
    StateManager& progress = *StateManager::Instance();
    // A number of 0 means a fresh run: with checkpoint 6 it goes from 0 to 6, and after that one
    // at a time, 6 to 7.
    progress.AddState(progress.CurrentState() != 0 ? 1 : Checkpoint());
    return NormalStageCovering(progress.CurrentState());
}

// A stored checkpoint below the first stage (an edited store) would start every run at a
// number from which play never reaches the stages or the bosses: such a run starts at 1.
int StageSelector::Checkpoint() const {
    const int stored = Store().GetInt(StateSavedPoint_PPK, 1);
    if (stored >= 1) return stored;
    engine::Log::Warning("The stored checkpoint " + std::to_string(stored) + " is no stage; the run starts at stage 1");
    return 1;
}

StageChoice StageSelector::NormalStageCovering(int stage) const {
    // The upper bound is excluded, so records 1 to 5 and 5 to 9 meet without overlap and stage 5
    // takes the second.
    for (const NormalStateConfig& record : normal_)
        if (record.MinState <= stage && stage < record.MaxState) return record;
    if (normal_.empty()) {
        engine::Log::Error("No stage can be built: the catalogue has no normal record");
        return {};
    }
    engine::Log::Warning("No normal record covers stage " + std::to_string(stage) + "; the last one is played");
    return normal_.back();
}
