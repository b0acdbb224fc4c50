#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/GameState.h"

namespace engine {
class Collider;
class RigidBody;
class SceneObject;
}

// An object placed on the target's rim before play, riding the target as its child. At
// FinishState it comes off the target and flies outward from the target's centre, with its
// collider off, and is destroyed 2 s later; every other phase leaves it where it is. The
// launch values are constants of each kind of object.
class RimObjectController : public engine::Behaviour {
public:
    // The node of the scene's single TargetController, and this object's body; found in
    // Awake.
    engine::Ref<engine::SceneObject> target;
    engine::RigidBody* rigid = nullptr;

    void Awake() override;

protected:
    // Launch as a change of velocity (units/s) and of turn (rad/s).
    RimObjectController(float launchImpulse, float torqueImpulse)
        : launchImpulse_(launchImpulse), torqueImpulse_(torqueImpulse) {}
    RimObjectController(const RimObjectController&) = default;

    // The collider that goes off at the release; taken in Awake.
    virtual engine::Collider* FetchCollider() = 0;

private:
    void OnGameStateChanged(GameState state);
    void Release();

    float launchImpulse_;
    float torqueImpulse_;
    engine::Collider* collider_ = nullptr;
};
