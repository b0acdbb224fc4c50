#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/physics/ShapeFrame.h"

class b2Body;
class b2Fixture;

namespace engine {

class FixtureBuilder;
class RigidBody;

// A shape of a scene object in the physics world. While live it sits on the RigidBody of
// its own object or of the nearest ancestor with a live one; a collider with none rides a
// static body of its own that follows the object's transform. Its shapes are laid out in
// the object's frame (offset, then the object's scale) and follow the object when it moves
// relative to its body or is scaled.
//
// A trigger is met by no ray and stops nothing; a new contact between a trigger and any
// other collider (of another body and object) reaches OnTriggerEnter of both objects'
// behaviours after the physics step, once, until the contact has ended. Contacts are
// found along the way a collider went since the last step, so one moved fast by setting
// its transform meets every trigger it passes (PhysicsWorld::Teleport moves it by a jump
// instead). A disabled collider is not in the world at all.
class Collider : public Component {
public:
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    // Mass per unit of area on a dynamic body; 0 or more.
    float Density() const { return density_; }
    void SetDensity(float density);

    // The RigidBody carrying it while live; null when it rides its own static body or is
    // not live.
    RigidBody* AttachedBody() const { return rigidBody_; }

protected:
    Collider() = default;
    Collider(const Collider& other);
    // Its shapes, in its own object's frame.
    virtual void AddShapes(FixtureBuilder& builder) const = 0;
    // A setting of the shape changed: a live collider rebuilds its shapes.
    void ShapeChanged();

    void OnGoLive() override;
    void OnGoIdle() override;
    void OnParentChanged() override;

private:
    friend class PhysicsWorld;
    friend class TriggerTracker;

    bool isTrigger_ = false;
    Vec2 offset_;
    float density_ = 1;

    // Live state, never copied.
    RigidBody* rigidBody_ = nullptr;
    b2Body* body_ = nullptr;  // the body its fixtures are on: its own or rigidBody_'s
    std::vector<b2Fixture*> fixtures_;
    ShapeFrame frame_;
    bool parentChanged_ = false;
};

} // namespace engine
