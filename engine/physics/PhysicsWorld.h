#pragma once
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Simulation.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/physics/PhysicsBodies.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/ShapeFrame.h"

class b2World;

namespace engine {

class Collider;
class RigidBody;
class Runtime;
class SceneObject;
class TriggerTracker;

// The 2D physics of a runtime, over Box2D. RigidBody and the colliders join it when they
// go live and leave it when they go idle; the runtime calls Step at the fixed rate. A
// runtime's world is made at the first call of Of, by the first collider or body to go
// live or the first setting of the world, and ends with the runtime.
//
// One step: colliders whose object moved relative to its body (or was scaled, or changed
// parent) are rebuilt; bodies take their objects' placements (see RigidBody); Box2D
// steps; dynamic bodies write their placements back; then the trigger contacts begun in
// the step are delivered, outside any Box2D callback, to OnTriggerEnter of every live
// behaviour of both colliders' objects (each is given the other collider; the object of
// the collider that joined the world first hears first). A contact is dropped when one
// of its colliders has left the world before its turn; game code may do anything in the
// hook, destroy either object included.
class PhysicsWorld final : public Simulation, public PhysicsBodies {
public:
    // The runtime's world, made now if it has none.
    static PhysicsWorld& Of(Runtime& runtime);

    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld() override;

    // World units per second squared; (0, -9.81) at first.
    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    // One step of dt seconds (positive and finite, or refused with an error).
    void Step(float dt) override;

    // Moving an object by setting its transform moves its colliders along the way, through
    // whatever lies between (see TriggerTracker). This moves it by a jump instead (a
    // respawn, a wrap round): its world position is set and its colliders', and its
    // descendants', paths begin at the new place.
    void Teleport(SceneObject& object, Vec3 position);

    // The nearest solid collider met by a ray from `origin` along `direction` (any length)
    // within `distance`, leaving out triggers and the colliders listed. A collider the ray
    // starts inside (box, circle) is not met. Bodies are placed where their objects are
    // now first, so the ray sees objects moved since the last step. A direction of zero
    // length or values that are not finite are refused with an error.
    std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance,
                                      std::initializer_list<const Collider*> ignore = {});
    std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance,
                                      const std::vector<const Collider*>& ignore);

private:
    // --- membership, from the components' hooks
    void AddBody(RigidBody& body) override;
    void RemoveBody(RigidBody& body) override;
    void ChangeType(RigidBody& body) override;
    static void PlaceAtObject(RigidBody& body);
    void AddCollider(Collider& collider) override;
    void RemoveCollider(Collider& collider) override;
    void Rebuild(Collider& collider) override;

    void Bind(Collider& collider);
    void Unbind(Collider& collider);
    void Rebind(Collider& collider);
    void BuildFixtures(Collider& collider, const ShapeFrame& frame);
    void DestroyFixtures(Collider& collider);
    static RigidBody* NearestBody(const Collider& collider);
    static ShapeFrame FrameOf(const Collider& collider);

    // --- the step
    void Refit();
    void PlaceBodies();
    void WriteBack();
    void DeliverTriggers();
    static void Tell(SceneObject& object, Collider& other);
    std::optional<RaycastHit> CastRay(Vec2 origin, Vec2 direction, float distance, const Collider* const* ignoreBegin,
                                      const Collider* const* ignoreEnd);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<TriggerTracker> triggers_;
    std::vector<RigidBody*> bodies_;      // live, in the order they joined
    std::vector<Collider*> colliders_;    // live, in the order they joined
    std::vector<Collider*> orphans_;      // colliders of a body that is leaving
};

} // namespace engine
