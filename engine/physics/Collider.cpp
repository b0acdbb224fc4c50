/*
 * Checks and stores a collider's settings, has the world rebuild its fixtures when one changes
 * while it has a body, and joins or leaves the world as the component goes live or idle.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsBodies.h"
#include "engine/platform/Log.h"

namespace engine {

Collider::Collider(const Collider& other)
    : Component(other), isTrigger_(other.isTrigger_), offset_(other.offset_), density_(other.density_) {}

void Collider::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetOffset(Vec2 offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) {
        Log::Error("a collider's offset must be finite");
        return;
    }
    offset_ = offset;
    ShapeChanged();
}

void Collider::SetDensity(float density) {
    if (!(density >= 0) || !std::isfinite(density)) {
        Log::Error("a collider's density must be finite and 0 or more");
        return;
    }
    density_ = density;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    // Without a body there is nothing to rebuild; Bind reads the settings later.
    if (body_) PhysicsBodies::Of(Object().Owner()).Rebuild(*this);
}

void Collider::OnGoLive() { PhysicsBodies::Of(Object().Owner()).AddCollider(*this); }
void Collider::OnGoIdle() { PhysicsBodies::Of(Object().Owner()).RemoveCollider(*this); }
// Only flags the change; the world's Refit looks up the nearest body again before the next step or
// ray.
void Collider::OnParentChanged() { parentChanged_ = IsLive(); }

} // namespace engine
