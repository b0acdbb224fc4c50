/*
 * Supplies the base class with the edge collider it switches off at release.
 */
#include "field/ObstacleController.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/EdgeCollider.h"

engine::Collider* ObstacleController::FetchCollider() {
    edgeCollider = Object().GetComponent<engine::EdgeCollider>();
    return edgeCollider;
}
