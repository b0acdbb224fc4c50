#pragma once

namespace engine {

class Collider;
class RigidBody;
class Runtime;

// The physics world as its colliders and bodies see it: they join it when they go live,
// leave it when they go idle, and tell it when a setting it was built from changes.
// engine/physics/PhysicsWorld implements it.
class PhysicsBodies {
public:
    // The runtime's world, made at the first call (PhysicsWorld::Of).
    static PhysicsBodies& Of(Runtime& runtime);

    virtual void AddBody(RigidBody& body) = 0;
    virtual void RemoveBody(RigidBody& body) = 0;
    virtual void ChangeType(RigidBody& body) = 0;
    virtual void AddCollider(Collider& collider) = 0;
    virtual void RemoveCollider(Collider& collider) = 0;
    virtual void Rebuild(Collider& collider) = 0;

protected:
    PhysicsBodies() = default;
    ~PhysicsBodies() = default;
};

} // namespace engine
