/*
 * Holds a body's settings and motion and mirrors them onto its Box2D body while it has one. The
 * world makes that body from the stored fields in AddBody and saves the motion back in RemoveBody,
 * so a body that goes idle and then live carries on. Setters store a value and then forward it,
 * while the motion getters ask Box2D when live, since steps change it there.
 */
#include "engine/physics/RigidBody.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/physics/private/Box2dConvert.h"
#include "engine/physics/PhysicsBodies.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {
// True when a value given to a body can be used; a refusal is logged.
bool Usable(bool finite, const char* what) {
    // The name completes the message, as in "a body's velocity must be finite".
    if (!finite) Log::Error(std::string("a body's ") + what + " must be finite");
    return finite;
}
} // namespace

// Reads the motion through the getters, so a copy of a live body gets its current velocity, not
// the last one set.
RigidBody::RigidBody(const RigidBody& other)
    : Cloneable(other),
      type_(other.type_),
      velocity_(other.Velocity()),
      angularVelocity_(other.AngularVelocity()),
      gravityScale_(other.gravityScale_) {}

void RigidBody::SetType(BodyType type) {
    if (type_ == type) return;
    // Stored before the call, because ChangeType reads it.
    type_ = type;
    if (body_) PhysicsBodies::Of(Object().Owner()).ChangeType(*this);
}

Vec2 RigidBody::Velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void RigidBody::SetVelocity(Vec2 velocity) {
    if (!Usable(IsFinite(velocity), "velocity")) return;
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(ToB2(velocity));
}

float RigidBody::AngularVelocity() const {
    return body_ ? body_->GetAngularVelocity() / kRadiansPerDegree : angularVelocity_;
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
    if (!Usable(std::isfinite(degreesPerSecond), "angular velocity")) return;
    angularVelocity_ = degreesPerSecond;
    // Box2D works in radians: 180 degrees per second is passed as about 3.14.
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kRadiansPerDegree);
}

void RigidBody::SetGravityScale(float scale) {
    if (!Usable(std::isfinite(scale), "gravity scale")) return;
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

float RigidBody::Mass() const { return body_ ? body_->GetMass() : 0; }

void RigidBody::AddImpulse(Vec2 impulse) {
    // The body is tested first, so an impulse without one is dropped with no error logged; the
    // final true wakes a sleeping body.
    if (body_ && Usable(IsFinite(impulse), "impulse")) body_->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

void RigidBody::AddImpulseAtPoint(Vec2 impulse, Vec2 worldPoint) {
    if (body_ && Usable(IsFinite(impulse) && IsFinite(worldPoint), "impulse and its point"))
        body_->ApplyLinearImpulse(ToB2(impulse), ToB2(worldPoint), true);
}

void RigidBody::AddTorqueImpulse(float impulse) {
    // Passed on unconverted, as this impulse is already in radians.
    if (body_ && Usable(std::isfinite(impulse), "torque impulse")) body_->ApplyAngularImpulse(impulse, true);
}

void RigidBody::OnGoLive() { PhysicsBodies::Of(Object().Owner()).AddBody(*this); }
void RigidBody::OnGoIdle() { PhysicsBodies::Of(Object().Owner()).RemoveBody(*this); }

} // namespace engine
