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

StageSelector::StageSelector(const StageCatalogue& catalogue, int testingNormalState, int testingBossState)
    : catalogue_(catalogue), testingNormalState_(testingNormalState), testingBossState_(testingBossState) {}

void StageSelector::InitialiseBossPoint() const {
    if (Store().GetInt(BossState_PPK, 0) != 0 || catalogue_.listBossStateConfig.empty()) return;
    Store().SetInt(BossState_PPK, catalogue_.listBossStateConfig.front().FinishedState);
}

StageChoice StageSelector::HandleState() const {
    StateManager* progress = StateManager::Instance();
    if (!progress) {
        engine::Log::Error("No stage can be chosen: there is no StateManager");
        return {};
    }
    if (testingNormalState_ > 0) {
        progress->ResetState();
        progress->AddState(testingNormalState_);
        return NormalStageCovering(progress->CurrentState());
    }
    if (testingBossState_ > 0) return BossOrNextNormalStage(testingBossState_);
    int bossPoint = Store().GetInt(BossState_PPK, 0);
    if (progress->CurrentState() == bossPoint) return BossOrNextNormalStage(bossPoint);
    return NextNormalStage();
}

void StageSelector::ApplyCheckpoint() const {
    StateManager* progress = StateManager::Instance();
    if (testingNormalState_ != 0 || !progress) return;
    const std::vector<int>& saved = catalogue_.listSavedState;
    int stage = progress->CurrentState();
    if (std::find(saved.begin(), saved.end(), stage) != saved.end()) Store().SetInt(StateSavedPoint_PPK, stage);
}

void StageSelector::AdvanceBossPoint() const {
    if (testingBossState_ != 0) return;
    int current = Store().GetInt(BossState_PPK, 0);
    for (const BossStateConfig& boss : catalogue_.listBossStateConfig) {
        if (boss.FinishedState > current) {
            Store().SetInt(BossState_PPK, boss.FinishedState);
            return;
        }
    }
    Store().SetInt(BossState_PPK, NoBossLeft);
}

StageChoice StageSelector::BossOrNextNormalStage(int finishedState) const {
    for (const BossStateConfig& boss : catalogue_.listBossStateConfig)
        if (boss.FinishedState == finishedState) return boss;
    engine::Log::Warning("No boss record is fought after stage " + std::to_string(finishedState) +
                         "; the next normal stage is played instead");
    return NextNormalStage();
}

StageChoice StageSelector::NextNormalStage() const {
    StateManager& progress = *StateManager::Instance();
    progress.AddState(progress.CurrentState() != 0 ? 1 : Store().GetInt(StateSavedPoint_PPK, 1));
    return NormalStageCovering(progress.CurrentState());
}

StageChoice StageSelector::NormalStageCovering(int stage) const {
    const std::vector<NormalStateConfig>& normal = catalogue_.listNormalStateConfig;
    for (const NormalStateConfig& record : normal)
        if (record.MinState <= stage && stage < record.MaxState) return record;
    if (normal.empty()) {
        engine::Log::Error("No stage can be built: the catalogue has no normal record");
        return {};
    }
    engine::Log::Warning("No normal record covers stage " + std::to_string(stage) + "; the last one is played");
    return normal.back();
}
