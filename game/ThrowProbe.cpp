/*
 * Tests a knife's upward path with up to three raycasts, stopping as soon as an edge ray meets a
 * tagged object.
 */
#include "game/ThrowProbe.h"

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "field/DynamicKnifeController.h"

namespace {

constexpr const char* kFinishTag = "Finish";

} // namespace

bool ThrowProbe::PathClear(const DynamicKnifeController& knife) {
    const engine::SceneObject& object = knife.Object();
    engine::PhysicsWorld& physics = object.Owner().Physics();
    const engine::Vec2 at = object.Position().xy();
    // Without a collider the half width is 0, so both edge rays run up the centre line.
    const float halfWidth = knife.boxCollider ? knife.boxCollider->Size().x / 2 : 0;
    auto metFinish = [&](engine::Vec2 origin) {
        auto hit = physics.Raycast(origin, {0, 1}, kRayLength, {knife.boxCollider});
        return hit && hit->object->CompareTag(kFinishTag);
    };
    // An edge ray that meets nothing is no obstacle; only the centre ray below has to meet
    // something.
    if (metFinish(at - engine::Vec2{halfWidth, 0}) || metFinish(at + engine::Vec2{halfWidth, 0})) return false;
    auto centre = physics.Raycast(at, {0, 1}, kRayLength, {knife.boxCollider});
    return centre && !centre->object->CompareTag(kFinishTag);
}
