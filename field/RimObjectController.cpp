/*
 * Waits for FinishState and then throws the object off the target. Awake gathers what Release
 * needs, with the subclass choosing the collider through FetchCollider.
 */
#include "field/RimObjectController.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "field/Launch.h"
#include "field/TargetController.h"
#include "game/GameManager.h"

void RimObjectController::Awake() {
    rigid = Object().GetComponent<engine::RigidBody>();
    collider_ = FetchCollider();
    TargetController* found = Object().Owner().FindFirstOfType<TargetController>();
    target.Reset(found ? &found->Object() : nullptr);
    Listen(GameManager::GameStateChanged, &RimObjectController::OnGameStateChanged);
}

void RimObjectController::OnGameStateChanged(GameState state) {
    if (state == GameState::FinishState) Release();
}

void RimObjectController::Release() {
    Launch::Detach(Object());
    if (collider_) collider_->SetEnabled(false);
    const engine::Vec3 centre = target ? target->Position() : Object().Position();
    const engine::Vec2 d = Launch::Away(centre, Object().Position());
    // The push acts at the target's centre, along the line to the object, so it adds no turn of
    // its own. Without a target the direction is (0, 0) and only the spin is given.
    if (rigid) Launch::Release(*rigid, d * launchImpulse_, centre.xy(), torqueImpulse_);
    engine::SceneObject::Destroy(&Object(), Launch::kLifetime);
}
