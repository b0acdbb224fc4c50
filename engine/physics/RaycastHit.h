#pragma once
#include "engine/core/Vec2.h"

namespace engine {

class Collider;
class SceneObject;

// What a ray met first: the collider, the point on its outline, how far along the ray
// that point lies, and the collider's object.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec2 point;
    float distance = 0;
    SceneObject* object = nullptr;
};

} // namespace engine
