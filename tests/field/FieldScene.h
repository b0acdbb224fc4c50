#pragma once
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec2.h"
#include "engine/headless/HeadlessHarness.h"
#include "field/LerpType.h"
#include "game/GameManager.h"
#include "game/GameState.h"

class CoinController;
class DynamicKnifeController;
class TargetController;

namespace field_test {

// The one normal stage the fixture's catalogue holds.
struct Stage {
    int knives = 1;
    // Degrees per second; the target's speed range is [speed, speed + 1).
    int speed = 0;
    std::vector<LerpType> curves{LerpType::Liner};
    int coins = 0;
    int staticKnives = 0;
    int obstacles = 0;
    // World units per second squared, downward.
    float gravity = 17.5f;
    // The target's turn, degrees, when the test fixes it: [turn, turn + 1).
    int turn = 0;
    bool boss = false;
};

// A small gameplay scene, headless: the camera (10 units of height), the progress store,
// the wallet, a target of radius 1.47 at (0, 1.5) with four pieces, the game controller
// with the knife, coin, pre-stuck knife and obstacle templates and effect templates, and
// the player state.
class FieldTest : public ::testing::Test {
public:
    static constexpr engine::Vec2 kTargetAt{0, 1.5f};
    static constexpr float kRadius = 1.47f;
    static constexpr engine::Vec2 kKnifeSize{0.31f, 1.2f};
    static constexpr float kDt = 1.0f / 60;

protected:
    FieldTest();
    ~FieldTest() override;

    // Builds the scene and runs frames until the stage is laid out.
    void Load(const Stage& stage);
    // Starts play and waits until the first knife waits at the throwing position.
    void Play();
    // A tap in the next frame; runs that frame.
    void Tap();
    // Taps and runs frames until the knife has landed (stuck or dropping).
    void Throw();
    void Step(int frames = 1) { harness.Step(frames); }

    GameManager& Game() const { return *GameManager::Instance(); }
    engine::SceneObject& Target() const;
    TargetController& TargetControl() const;
    DynamicKnifeController& Knife(std::size_t index) const;
    engine::SceneObject& Template(const char* name);
    // A copy of a template riding the target, placed in the world, facing `degrees`.
    engine::SceneObject& Rider(const char* templateName, engine::Vec2 at, float degrees = 0);
    // The rim point at `degrees` from the positive x axis around the target's centre.
    static engine::Vec2 Rim(float degrees);
    int Coins() const;
    // Whether the point lies a tenth of the screen or more beyond an edge of the view.
    static bool OutOfView(engine::Vec3 position);

    engine::HeadlessHarness harness;
    std::vector<GameState> phases;
};

} // namespace field_test
