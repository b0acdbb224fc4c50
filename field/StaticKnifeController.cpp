/*
 * Gives the base class the box collider to switch off at release.
 */
#include "field/StaticKnifeController.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"

engine::Collider* StaticKnifeController::FetchCollider() {
    boxCollider = Object().GetComponent<engine::BoxCollider>();
    return boxCollider;
}
