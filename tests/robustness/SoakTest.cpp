#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Key.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec2.h"
#include "engine/ui/UiRect.h"
#include "engine/prefs/Preferences.h"
#include "field/DynamicKnifeController.h"
#include "field/TargetController.h"
#include "game/GameManager.h"
#include "tests/robustness/PlaySession.h"

namespace robustness::test {
namespace {

// The sanitizers make a frame ten times dearer: a shorter soak there, which they watch for
// leaks and undefined behaviour.
constexpr std::int64_t kStages = RIMSHOT_SANITIZED ? 300 : 2000;
constexpr std::int64_t kWarmUp = RIMSHOT_SANITIZED ? 100 : 200;
constexpr std::int64_t kFramesPerStage = 3000;
constexpr long kMaxGrowthKb = 1024;
constexpr std::int64_t kSoundsPlayingOut = 2;

// Careful for seven stages in eight, reckless for the eighth, so the run clears stages, meets
// bosses, loses and starts again from the checkpoint.
AutoplayMode Plan(std::int64_t stagesEnded) { return stagesEnded % 8 == 7 ? AutoplayMode::Reckless : AutoplayMode::Careful; }
// On these stages the player asks for the revive offer (the O key) during play; every other
// such offer is taken here (the revive button, an advertisement, then play goes on). The
// autoplayer takes the offer each first loss of a stage brings.
bool AsksToRevive(std::int64_t stagesEnded) { return stagesEnded % 11 == 10; }
bool TakesTheOffer(std::int64_t stagesEnded) { return stagesEnded % 22 == 10; }

// The centre of the revive panel's button while it is shown.
std::optional<engine::Vec2> ReviveButton(const engine::Runtime& runtime) {
    std::optional<engine::Vec2> centre;
    runtime.ForEachLiveObject([&centre](const engine::SceneObject& object) {
        if (object.Name() == "ReviveBtn" && object.ActiveInHierarchy())
            if (const auto* rect = object.GetComponent<engine::UiRect>()) centre = rect->CanvasRect().Center();
    });
    return centre;
}

// The resident size of this process, from the kernel's account.
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    return -1;
}

std::int64_t Family(const engine::SceneObject& object) {
    std::int64_t count = 1;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) count += Family(*object.Child(i));
    return count;
}

// What a stage holds at its first frame of play: the scene's own objects and sequences, once
// what differs from stage to stage is taken away (the knives, their icons in the HUD and the
// target with everything placed on its rim).
struct StageStart {
    std::int64_t objects = 0;
    std::int64_t sequences = 0;

    static StageStart Of(engine::Runtime& runtime, const GameManager& game) {
        std::int64_t staged = Family(game.targetControl->Object()) + Family(*game.knifeCountUI);
        for (const auto& knife : game.Knives()) staged += knife ? Family(knife->Object()) : 0;
        return {static_cast<std::int64_t>(runtime.LiveObjectCount()) - staged,
                static_cast<std::int64_t>(runtime.RunningSequenceCount())};
    }
};

// A long mixed run: the objects alive and the sequences running at the start of each stage
// stay what they were after the warm-up, and so, within a megabyte, does the memory in use.
TEST(Soak, TwoThousandStagesOfWinsLossesContinuesAndReloadsStayFlat) {
    engine::Preferences::Use(engine::PreferenceStore::InMemory());
    PlaySession session(11, true);  // the revive shortcut O
    AutoplayMix mix(session.Tally(), Plan);
    std::int64_t revivedAt = -1;
    session.SetFeeder([&](engine::InputState& input) {
        mix.Feed(input);
        const std::int64_t ended = session.Tally().StagesEnded();
        const GameManager* game = GameManager::Instance();
        if (AsksToRevive(ended) && revivedAt != ended && game && game->GameState() == GameState::Playing &&
            game->KnifeCount() < static_cast<int>(game->Knives().size())) {
            input.PressKey(engine::Key::O);
            revivedAt = ended;
        }
        if (TakesTheOffer(ended) && game && game->GameState() == GameState::Revive) {
            if (input.PointerHeld()) input.Release(input.PointerPosition());
            else if (const std::optional<engine::Vec2> button = ReviveButton(session.Runtime())) input.Press(*button);
        }
    });

    engine::Ref<GameManager> seen;
    StageStart afterWarmUp, later;  // the most at a stage's start in the warm-up's length after it, and since
    long residentAfterWarmUp = 0;
    std::int64_t revives = 0, continues = 0, frames = 0;
    GameState lastPhase = GameState::Prepare;
    while (session.Tally().StagesEnded() < kStages) {
        ASSERT_LT(++frames, kStages * kFramesPerStage) << "the run got stuck at stage " << session.Tally().StagesEnded();
        session.Frame();
        GameManager* game = GameManager::Instance();
        if (!game) continue;
        if (game->GameState() == GameState::Revive && lastPhase != GameState::Revive) ++revives;
        if (game->GameState() == GameState::Playing && lastPhase == GameState::Revive) ++continues;
        lastPhase = game->GameState();
        if (game == seen.Get() || game->GameState() != GameState::Playing) continue;
        seen.Reset(game);
        const StageStart start = StageStart::Of(session.Runtime(), *game);
        const std::int64_t ended = session.Tally().StagesEnded();
        if (ended < kWarmUp) continue;
        if (residentAfterWarmUp == 0) residentAfterWarmUp = ResidentKb();
        StageStart& most = ended < 2 * kWarmUp ? afterWarmUp : later;
        most.objects = std::max(most.objects, start.objects);
        most.sequences = std::max(most.sequences, start.sequences);
    }
    const long grownKb = ResidentKb() - residentAfterWarmUp;
    std::printf("soak: %lld stages, %lld cleared, %lld lost, %lld bosses, %lld revives, %lld continues; at each stage's start %lld objects "
                "and %lld sequences at most after the warm-up, %lld and %lld later; resident size grew by %ld kB\n",
                static_cast<long long>(kStages), static_cast<long long>(session.Tally().StagesCleared()),
                static_cast<long long>(session.Tally().StagesLost()), static_cast<long long>(session.Tally().BossesCleared()),
                static_cast<long long>(revives), static_cast<long long>(continues), static_cast<long long>(afterWarmUp.objects),
                static_cast<long long>(afterWarmUp.sequences), static_cast<long long>(later.objects),
                static_cast<long long>(later.sequences), grownKb);

    EXPECT_GT(session.Tally().StagesCleared(), kStages / 3);
    EXPECT_GT(session.Tally().StagesLost(), kStages / 10);
    EXPECT_GT(session.Tally().BossesCleared(), 0);
    EXPECT_GE(revives, kStages / 20);
    EXPECT_GE(continues, kStages / 60) << "the revive button's continues";
    EXPECT_GT(afterWarmUp.objects, 0);
    EXPECT_EQ(later.objects, afterWarmUp.objects) << "objects are left behind";
    // A sound of the stage before may still be playing out on the surviving sound manager.
    EXPECT_LE(later.sequences, afterWarmUp.sequences + kSoundsPlayingOut) << "sequences are left running";
    if (!RIMSHOT_SANITIZED) {
        EXPECT_LE(grownKb, kMaxGrowthKb) << "the memory in use grows";  // the sanitizers hold freed memory back
    }
}

} // namespace
} // namespace robustness::test
