#pragma once
#include <functional>
#include <string>

#include "art/ArtLibrary.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/EngineContext.h"
#include "engine/core/SceneObject.h"
#include "engine/headless/HeadlessHarness.h"
#include "engine/render/PictureLibrary.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "field/DynamicKnifeController.h"
#include "game/GameManager.h"
#include "game/StateManager.h"
#include "scenes/GameplayScene.h"
#include "sound/SoundLibrary.h"

namespace scenes::test {

// The real gameplay scene driven headless: a fresh store and a fresh run of the program (one
// EngineContext::Reset(), so what a test sets of the process comes after the driver is made),
// taps through the screen as a player gives them.
class GameplayDriver {
public:
    // A point of the screen with no button on it while playing.
    static constexpr engine::Vec2 kThrowPoint{360, 1150};
    static constexpr float kTargetRadius = 188.0f / 128;

    // `tune` changes the game controller's designer settings on every load of the scene.
    explicit GameplayDriver(std::function<void(GameManager&)> tune = {}) {
        engine::EngineContext::Reset();
        if (engine::PictureLibrary::Count() == 0) art::ArtLibrary::BuildAll();
        if (engine::ClipLibrary::Count() == 0) sound::SoundLibrary::BuildAll();
        engine::UiSystem::Install(harness.GetRuntime());
        harness.RegisterScene(GameplayScene::kName, [tune](engine::Runtime& runtime) {
            GameplayScene::Build(runtime);
            if (tune) tune(*runtime.FindFirstOfType<GameManager>());
        });
    }

    // A catalogue of these stages, for `tune` to give the game.
    static std::shared_ptr<const StageCatalogue> Catalogue(std::vector<NormalStateConfig> normal,
                                                           std::vector<BossStateConfig> bosses = {},
                                                           std::vector<int> saved = {}) {
        return std::make_shared<const StageCatalogue>(StageCatalogue{std::move(normal), std::move(bosses), std::move(saved)});
    }

    // A range of stages with a fixed number of knives, a fixed speed (0: a still target)
    // and nothing on the rim.
    static NormalStateConfig Stages(int minState, int maxState, int knives, int speed = 0) {
        NormalStateConfig record;
        record.MinState = minState;
        record.MaxState = maxState;
        record.MinKnifeNumber = record.MaxKnifeNumber = knives;
        record.MinTargetRotatingSpeed = record.MaxTargetRotatingSpeed = speed;
        record.LerpTypes = {LerpType::Liner};
        return record;
    }
    static BossStateConfig Boss(int finishedState, int knives) {
        BossStateConfig boss;
        boss.BossSprite = "boss_cheese";
        boss.BossName = "Boss " + std::to_string(finishedState);
        boss.FinishedState = finishedState;
        boss.KnifeNumber = knives;
        boss.LerpTypes = {LerpType::Liner};
        return boss;
    }

    // Loads the scene (as the program does at start-up) and runs its first frame.
    void Start() {
        harness.LoadScene(GameplayScene::kName);
        harness.Step();
    }

    GameManager& Game() const { return *GameManager::Instance(); }
    engine::SceneObject& Target() const { return *harness.FindObject("Target"); }
    GameState Phase() const { return Game().GameState(); }
    int Stage() const { return QuillmereGames::StateManager::Instance()->CurrentState(); }

    // A tap in the next frame, which is then run.
    void TapAt(engine::Vec2 canvasPoint) {
        harness.TapAtScreen(canvasPoint, harness.FrameCount() + 1);
        harness.Step();
    }
    void Throw() { TapAt(kThrowPoint); }
    // The centre of a shown button, tapped; false when it is not shown.
    bool Press(const std::string& name) {
        engine::SceneObject* button = harness.FindObject(name);
        if (!button || !button->ActiveInHierarchy()) return false;
        TapAt(button->GetComponent<engine::UiRect>()->CanvasRect().Center());
        harness.Step();  // the release, which fires it
        return true;
    }

    // Steps until the condition holds or the frames run out; false when they ran out.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            harness.Step();
        }
        return done();
    }
    // Until the current knife waits at the throwing position with taps open.
    bool StepUntilReady(int maxFrames = 600) {
        return StepUntil([this] { return ReadyToThrow(); }, maxFrames);
    }
    // Ready, and the three rays of a throw would meet the target alone.
    bool StepUntilClear(int maxFrames = 600) {
        return StepUntil([this] { return ReadyToThrow() && Game().CurrentKnife()->WouldStick(); }, maxFrames);
    }
    // A pre-stuck knife put on the target by hand at the bottom of the rim, where a throw
    // arrives, shifted sideways.
    engine::SceneObject& PutStuckKnifeInThePath(float shift = 0) {
        engine::Vec3 centre = Target().Position();
        engine::SceneObject& knife = engine::SceneObject::Instantiate(
            *Game().staticKnifeTemplate, {centre.x + shift, centre.y - kTargetRadius, 0}, {0, 0, 180});
        knife.SetParent(&Target(), true);
        return knife;
    }

    // Throws every knife of the stage when its path is clear; true once the stage is cleared.
    bool ClearStage() {
        while (Phase() == GameState::Playing) {
            if (!StepUntilClear()) return false;
            Throw();
            harness.Step(6);
        }
        return Phase() == GameState::FinishState;
    }
    // Until the scene has been loaded again and play has begun on it.
    bool StepUntilNextLoadPlays(int maxFrames = 600) {
        engine::Ref<GameManager> before(GameManager::Instance());
        return StepUntil([this, before] {
            return !before && GameManager::Instance() && Phase() == GameState::Playing;
        }, maxFrames);
    }
    bool ReadyToThrow() const {
        GameManager* game = GameManager::Instance();
        if (!game || game->GameState() != GameState::Playing || game->TouchLocked() || !game->CurrentKnife()) return false;
        engine::Vec3 at = game->CurrentKnife()->Object().Position();
        return engine::Vec2::Distance({at.x, at.y}, game->KnifePosition()) < 1e-3f;
    }

    engine::HeadlessHarness harness;
};

} // namespace scenes::test
