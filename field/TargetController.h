#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "field/LerpType.h"
#include "game/GameState.h"

namespace engine {
class CircleCollider;
class RigidBody;
class SpriteRenderer;
}

// The target in the middle of the play field. While the phase is Playing it turns through
// endless eased turns of random size and direction (the stage's speed and curves come
// from GameManager); whatever rides on it is its child and turns with it. It bounces when
// a knife sticks, hides with everything on it at GameOver, and breaks at FinishState.
//
// The phase is looked at every frame: when play gives way (to the revive offer, a game over,
// a clear) the target stops where it is, so the offer stands over a frozen field; play
// again begins a new turn from there. One series of turns runs at a time. A speed of 0 or below holds the target still (the phase is still looked at
// every frame); an empty list of curves turns linearly. Bounces that overlap all rise from
// and return to the same rest position, so the target never creeps.
class TargetController : public engine::Cloneable<TargetController, engine::Behaviour> {
public:
    // The smallest turn (inclusive) and the largest (exclusive), in degrees.
    int minRotatingAngle = 50;
    int maxRotatingAngle = 360;
    // The pieces the target breaks into: found in Awake as the inactive children that
    // carry a body (each with its own sprite), in child order.
    std::vector<engine::Ref<engine::RigidBody>> brokenPieces;
    // The target's own sprite and collider, taken in Awake; the collider's radius is the
    // rim where knives are seated.
    engine::SpriteRenderer* spRender = nullptr;
    engine::CircleCollider* circleCollider = nullptr;

    // Enables or disables every sprite on the target and on its active descendants.
    void SetRenderers(bool active);
    // The target's picture, by name.
    void SetTargetSprite(const std::string& sp);
    // A short rise of 0.1 units and back, 0.05 s each way.
    void BounceTarget();
    // Ends the turn under way at once; the next one goes the other way.
    void ReverseTurn() { reverse_ = true; }

    void Awake() override;

private:
    void OnGameStateChanged(GameState state);
    engine::Sequence RotatingTarget();
    LerpType DrawLerpType() const;
    engine::Sequence Bouncing();
    engine::Sequence PlayBrokenEffect();

    bool turning_ = false;
    bool reverse_ = false;
    bool lastCounterClockwise_ = false;
    int bounces_ = 0;
    engine::Vec2 bounceRest_;
};
