/*
 * Slides an obstacle round its parent: Start takes the speed from the game's behaviour, and Update
 * turns local position and facing by one angle.
 */
#include "field/ObstacleController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/EdgeCollider.h"
#include "game/GameManager.h"

engine::Collider* ObstacleController::FetchCollider() {
    edgeCollider = Object().GetComponent<engine::EdgeCollider>();
    return edgeCollider;
}

void ObstacleController::Start() {
    if (const GameManager* game = GameManager::Instance()) slideSpeed = RimSlideSpeed(game->Behaviour());
}

// Round the target's centre (the local origin), still facing outward.
void ObstacleController::Update() {
    // Without a parent the local position is the world position, and turning it would swing the
    // obstacle round the world's origin.
    if (slideSpeed == 0 || !Object().Parent()) return;
    const float degrees = slideSpeed * engine::Time::DeltaTime();
    const engine::Vec3 at = Object().LocalPosition();
    const engine::Vec2 turned = engine::Vec2{at.x, at.y}.Rotated(degrees);
    Object().SetLocalPosition({turned.x, turned.y, at.z});
    engine::Vec3 facing = Object().LocalEulerAngles();
    facing.z += degrees;
    Object().SetLocalEulerAngles(facing);
}
