#pragma once
#include <functional>
#include <string>

#include "art/ArtLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/headless/HeadlessHarness.h"
#include "engine/render/PictureLibrary.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "field/DynamicKnifeController.h"
#include "game/GameManager.h"
#include "game/StateManager.h"
#include "game/ThrowProbe.h"
#include "scenes/GameplayScene.h"

namespace scenes::test {

// The real gameplay scene driven headless: a fresh store and a fresh run of the program,
// taps through the screen as a player gives them.
class GameplayDriver {
public:
    // A point of the screen with no button on it while playing.
    static constexpr engine::Vec2 kThrowPoint{360, 1150};

    GameplayDriver() {
        if (engine::PictureLibrary::Count() == 0) art::ArtLibrary::BuildAll();
        GameManager::ResetRun();
        engine::UiSystem::Install(harness.GetRuntime());
        GameplayScene::Register(harness.GetRuntime());
    }

    // Loads the scene (as the program does at start-up) and runs its first frame.
    void Start() {
        harness.LoadScene(GameplayScene::kName);
        harness.Step();
    }

    GameManager& Game() const { return *GameManager::Instance(); }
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
        return StepUntil([this] { return ReadyToThrow() && ThrowProbe::PathClear(*Game().CurrentKnife()); }, maxFrames);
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
