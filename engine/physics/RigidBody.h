#pragma once
#include "engine/core/Cloneable.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/physics/BodyType.h"

class b2Body;

namespace engine {

// A body of the physics world for its object; the colliders of the object and of its
// descendants (down to the next RigidBody) are its shapes. Its mass comes from their
// areas and densities.
//
// Placement: before each step a static or kinematic body takes its object's world
// placement; a dynamic body does so only when the game moved the object since the last
// step. After the step a dynamic body, and a kinematic one that has a velocity, writes its
// placement back to the object (world x, y and the turn about z; the depth stays).
//
// Settings may be changed at any time, also inside OnTriggerEnter; changing the type
// places the body where its object is. While not live the settings are kept and the body
// is made from them when it goes live; impulses then have nothing to act on and are
// dropped, as they are on bodies that are not dynamic.
class RigidBody : public Cloneable<RigidBody, Component> {
public:
    RigidBody() = default;
    // Copies the settings and the motion, never the live body.
    RigidBody(const RigidBody& other);

    // Dynamic at first.
    BodyType Type() const { return type_; }
    void SetType(BodyType type);
    // World units per second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise positive.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // A factor on the world's gravity (0: unaffected).
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // The mass of a live dynamic body (1 when its colliders have no area or density); 0
    // for others.
    float Mass() const;

    // Impulses (mass x units per second) change the velocity at once: at the centre of
    // mass, at a world point (which also turns the body), or about the centre of mass
    // (mass x units^2 x radians per second).
    void AddImpulse(Vec2 impulse);
    void AddImpulseAtPoint(Vec2 impulse, Vec2 worldPoint);
    void AddTorqueImpulse(float impulse);

protected:
    void OnGoLive() override;
    void OnGoIdle() override;

private:
    friend class PhysicsWorld;

    BodyType type_ = BodyType::Dynamic;
    Vec2 velocity_;
    float angularVelocity_ = 0;
    float gravityScale_ = 1;

    // Live state, never copied.
    b2Body* body_ = nullptr;
    Vec2 placedPosition_;  // where the body last placed its object, or was placed from it
    float placedDegrees_ = 0;
};

} // namespace engine
