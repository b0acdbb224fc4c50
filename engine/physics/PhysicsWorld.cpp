/*
 * Keeps a Box2D world in agreement with the scene objects and steps it. Components join through
 * AddBody and AddCollider; Bind then puts a collider's fixtures on the nearest live RigidBody up
 * its object's parents, or on a static body of its own. Step refits colliders, places bodies, runs
 * Box2D, writes placements back and then delivers trigger contacts; CastRay shares the first two
 * of these. A collider in colliders_ can be without a Box2D body for a while after its RigidBody
 * leaves, so loops over colliders test body_ first.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/private/Box2dConvert.h"
#include "engine/physics/private/ClosestRayHit.h"
#include "engine/physics/Collider.h"
#include "engine/physics/private/FixtureBuilder.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/private/TriggerTracker.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {
// Passes of Box2D's solver in each step: more of them make contacts firmer and the step slower.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// An object's world placement in the plane.
struct Placement {
    Vec2 position;
    float degrees;

    explicit Placement(const SceneObject& object) : position(object.Position().xy()), degrees(object.EulerAngles().z) {}
    bool Finite() const { return IsFinite(position) && std::isfinite(degrees); }
    float Radians() const { return degrees * kRadiansPerDegree; }
};

// The tolerance grows with the value, as float rounding does: 0.0001 at 0 and 0.01 at 99. A NaN on
// either side makes the comparison false, so it counts as not close.
bool Close(float a, float b) { return std::fabs(a - b) <= 1e-4f * (1.0f + std::fabs(a)); }

// A body where its object is (at the origin while the object's placement is not finite).
b2BodyDef BodyAt(const Placement& at, b2BodyType type) {
    b2BodyDef def;
    def.type = type;
    if (at.Finite()) {
        def.position = ToB2(at.position);
        def.angle = at.Radians();
    }
    return def;
}

void Place(b2Body& body, const Placement& at) {
    // A placement that is not finite is skipped and the body stays where it was, so no NaN gets
    // into Box2D.
    if (at.Finite()) body.SetTransform(ToB2(at.position), at.Radians());
}

// Moves a static or kinematic body to its object, if the object moved.
void Follow(b2Body& body, const SceneObject& object) {
    Placement at(object);
    if (FromB2(body.GetPosition()) != at.position || body.GetAngle() != at.Radians()) Place(body, at);
}

// Whether a step moves the body by itself, so that its object must follow.
bool MovesItself(BodyType type, const b2Body& body) {
    switch (type) {
    // A sleeping body is at rest, so its object is left alone.
    case BodyType::Dynamic: return body.IsAwake();
    case BodyType::Kinematic: return body.GetLinearVelocity() != b2Vec2(0, 0) || body.GetAngularVelocity() != 0;
    case BodyType::Static: return false;
    }
    return false;
}

bool IsOrIsBelow(const SceneObject& object, const SceneObject& top) { return &object == &top || object.IsChildOf(top); }

template <class T>
void EraseOne(std::vector<T*>& list, const T* item) {
    auto found = std::find(list.begin(), list.end(), item);
    // Erasing in place, rather than swapping with the last item, keeps the lists in the order
    // their members joined.
    if (found != list.end()) list.erase(found);
}
} // namespace

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))), triggers_(std::make_unique<TriggerTracker>()) {}

// Defined here because the unique_ptr members need b2World and TriggerTracker as complete types to
// destroy them, and the header only declares them.
PhysicsWorld::~PhysicsWorld() = default;

// The world is the one simulation a runtime is given.
PhysicsWorld& PhysicsWorld::Of(Runtime& runtime) {
    // The cast is unchecked: it holds only as long as no other kind of Simulation is given to a
    // runtime.
    if (Simulation* simulation = runtime.Simulated()) return static_cast<PhysicsWorld&>(*simulation);
    auto made = std::make_unique<PhysicsWorld>();
    // Taken before the move below, which leaves the pointer empty.
    PhysicsWorld& world = *made;
    runtime.Simulate(std::move(made));
    return world;
}

PhysicsBodies& PhysicsBodies::Of(Runtime& runtime) { return PhysicsWorld::Of(runtime); }

Vec2 PhysicsWorld::Gravity() const { return FromB2(world_->GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 gravity) {
    if (!IsFinite(gravity)) {
        Log::Error("the world's gravity must be finite");
        return;
    }
    world_->SetGravity(ToB2(gravity));
    // Box2D does not simulate sleeping bodies, so without this a resting body would ignore the new
    // gravity until something touched it.
    for (RigidBody* body : bodies_) body->body_->SetAwake(true);
}

// --- membership

void PhysicsWorld::AddBody(RigidBody& body) {
    Placement at(body.Object());
    b2BodyDef def = BodyAt(at, ToB2(body.type_));
    def.linearVelocity = ToB2(body.velocity_);
    def.angularVelocity = body.angularVelocity_ * kRadiansPerDegree;
    def.gravityScale = body.gravityScale_;
    // Must be set before the loop below, since NearestBody passes over a RigidBody that has no
    // Box2D body.
    body.body_ = world_->CreateBody(&def);
    body.placedPosition_ = at.position;
    body.placedDegrees_ = at.degrees;
    bodies_.push_back(&body);
    // Colliders below it that rode a body further up, or their own, now ride this one.
    for (Collider* collider : colliders_)
        if (collider->body_ && IsOrIsBelow(collider->Object(), body.Object()) && NearestBody(*collider) == &body)
            Rebind(*collider);
}

// Its colliders move to the next body up, or to bodies of their own; those of objects
// going inactive or being destroyed are left without a body until they leave themselves,
// which they do next.
void PhysicsWorld::RemoveBody(RigidBody& body) {
    // While live the motion is held by Box2D, so it is saved before the body is destroyed; AddBody
    // starts from these fields if the body joins again.
    body.velocity_ = FromB2(body.body_->GetLinearVelocity());
    body.angularVelocity_ = body.body_->GetAngularVelocity() / kRadiansPerDegree;
    orphans_.clear();
    for (Collider* collider : colliders_) {
        if (collider->rigidBody_ != &body) continue;
        // Done for its colliders while the body still exists: destroying it first would free the
        // fixtures their lists point to.
        Unbind(*collider);
        orphans_.push_back(collider);
    }
    world_->DestroyBody(body.body_);
    // Cleared before the colliders are bound again, or NearestBody would find the leaving body
    // once more.
    body.body_ = nullptr;
    EraseOne(bodies_, &body);
    for (Collider* collider : orphans_) {
        if (!collider->Object().ActiveInHierarchy()) continue;
        Bind(*collider);
        triggers_->Restart(*collider);
    }
    orphans_.clear();
}

void PhysicsWorld::ChangeType(RigidBody& body) {
    PlaceAtObject(body);
    body.body_->SetType(ToB2(body.type_));
    body.body_->SetAwake(true);
}

// Records the placement along with the move, so that PlaceBodies does not later take it for a move
// made by the game.
void PhysicsWorld::PlaceAtObject(RigidBody& body) {
    Placement at(body.Object());
    Place(*body.body_, at);
    body.placedPosition_ = at.position;
    body.placedDegrees_ = at.degrees;
}

void PhysicsWorld::AddCollider(Collider& collider) {
    colliders_.push_back(&collider);
    Bind(collider);
    triggers_->Track(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    triggers_->Forget(collider);
    Unbind(collider);
    EraseOne(colliders_, &collider);
    // A change of parent still pending no longer matters, as Bind looks up the nearest body afresh
    // when the collider joins again.
    collider.parentChanged_ = false;
}

// Replaces the fixtures on the body the collider already has, so it needs body_ set; a change of
// body goes through Rebind instead.
void PhysicsWorld::Rebuild(Collider& collider) {
    DestroyFixtures(collider);
    BuildFixtures(collider, FrameOf(collider));
}

void PhysicsWorld::Bind(Collider& collider) {
    collider.rigidBody_ = NearestBody(collider);
    if (collider.rigidBody_) {
        collider.body_ = collider.rigidBody_->body_;
    } else {
        b2BodyDef def = BodyAt(Placement(collider.Object()), b2_staticBody);
        collider.body_ = world_->CreateBody(&def);
    }
    BuildFixtures(collider, FrameOf(collider));
}

void PhysicsWorld::Unbind(Collider& collider) {
    // RemoveBody may already have taken the body away, in which case a collider leaving afterwards
    // has nothing to undo.
    if (!collider.body_) return;
    if (collider.rigidBody_) {
        DestroyFixtures(collider);
    } else {
        // Box2D destroys a body's fixtures along with it, so only the list is left to clear.
        world_->DestroyBody(collider.body_);
        collider.fixtures_.clear();
    }
    collider.body_ = nullptr;
    collider.rigidBody_ = nullptr;
}

void PhysicsWorld::Rebind(Collider& collider) {
    Unbind(collider);
    Bind(collider);
    triggers_->Restart(collider);
}

void PhysicsWorld::BuildFixtures(Collider& collider, const ShapeFrame& frame) {
    // Remembered so that Refit can tell when the object has since moved relative to its body or
    // been scaled.
    collider.frame_ = frame;
    FixtureBuilder builder(*collider.body_, collider, frame, collider.fixtures_);
    collider.AddShapes(builder);
}

void PhysicsWorld::DestroyFixtures(Collider& collider) {
    for (b2Fixture* fixture : collider.fixtures_) collider.body_->DestroyFixture(fixture);
    collider.fixtures_.clear();
}

// Climbs from the collider's own object through its parents. A RigidBody that is not live is
// passed over, so with an idle one on the object and a live one on its grandparent, the
// grandparent's is returned.
RigidBody* PhysicsWorld::NearestBody(const Collider& collider) {
    for (const SceneObject* object = &collider.Object(); object; object = object->Parent())
        if (RigidBody* body = object->GetComponent<RigidBody>(); body && body->body_) return body;
    return nullptr;
}

// A collider's frame in its body's: only the scale on the body's own object, else where
// its object sits relative to the body's object.
ShapeFrame PhysicsWorld::FrameOf(const Collider& collider) {
    const SceneObject& object = collider.Object();
    Vec3 scale = object.WorldScale();
    ShapeFrame frame;
    frame.scale = {scale.x, scale.y};
    if (!collider.rigidBody_ || &collider.rigidBody_->Object() == &object) return frame;
    const SceneObject& bodyObject = collider.rigidBody_->Object();
    float bodyDegrees = bodyObject.EulerAngles().z;
    // The world offset is turned back by the body's angle to get it in the body's axes. With the
    // body's object at (2, 0) turned 90 degrees and this object at (2, 3), the offset (0, 3)
    // becomes (3, 0); a world turn of 120 degrees here becomes 30.
    frame.position = (object.Position().xy() - bodyObject.Position().xy()).Rotated(-bodyDegrees);
    frame.degrees = object.EulerAngles().z - bodyDegrees;
    return frame;
}

// --- the step

void PhysicsWorld::Step(float dt) {
    if (!(dt > 0) || !std::isfinite(dt)) {
        Log::Error("a physics step needs a positive, finite length of time");
        return;
    }
    Refit();
    PlaceBodies();
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    // Runs before the triggers are delivered, so that hooks see the objects where the step left
    // them.
    WriteBack();
    triggers_->Detect();
    DeliverTriggers();
}

void PhysicsWorld::Refit() {
    for (Collider* collider : colliders_) {
        if (!collider->body_) continue;
        if (collider->parentChanged_) {
            collider->parentChanged_ = false;
            // A new parent may still lead to the same body; then only the frame can differ, which
            // the test below handles.
            if (NearestBody(*collider) != collider->rigidBody_) {
                Rebind(*collider);
                // Rebind has just built the fixtures from the current frame, so the comparison
                // below is not needed.
                continue;
            }
        }
        if (!FrameOf(*collider).Near(collider->frame_)) Rebuild(*collider);
    }
}

void PhysicsWorld::PlaceBodies() {
    for (RigidBody* body : bodies_) {
        // For these the object has the say, so its placement is taken over whenever it differs; a
        // dynamic body instead has to tell the game's moves from its own.
        if (body->type_ != BodyType::Dynamic) {
            Follow(*body->body_, body->Object());
            continue;
        }
        Placement at(body->Object());
        // Compared with what was last written or taken, not with the Box2D body. The tolerance
        // absorbs rounding from reading a world placement back through parent transforms.
        if (Close(at.position.x, body->placedPosition_.x) && Close(at.position.y, body->placedPosition_.y) &&
            Close(at.degrees, body->placedDegrees_))
            continue;
        // The game moved the object: the body goes with it, keeping its motion.
        PlaceAtObject(*body);
        // Moving a Box2D body does not wake it; asleep, it would neither fall from its new place
        // nor be written back.
        body->body_->SetAwake(true);
    }
    for (Collider* collider : colliders_)
        if (collider->body_ && !collider->rigidBody_) Follow(*collider->body_, collider->Object());
}

void PhysicsWorld::WriteBack() {
    for (RigidBody* body : bodies_) {
        const b2Body& b = *body->body_;
        if (!MovesItself(body->type_, b)) continue;
        SceneObject& object = body->Object();
        Vec2 position = FromB2(b.GetPosition());
        float degrees = b.GetAngle() / kRadiansPerDegree;
        // Depth, and below it the turns about x and y, are kept from the object, as the simulation
        // knows only the plane.
        object.SetPosition({position.x, position.y, object.Position().z});
        Vec3 euler = object.EulerAngles();
        euler.z = degrees;
        object.SetEulerAngles(euler);
        // Without this record the next PlaceBodies would see the step's own movement as a move by
        // the game.
        body->placedPosition_ = position;
        body->placedDegrees_ = degrees;
    }
}

void PhysicsWorld::DeliverTriggers() {
    const auto& entered = triggers_->Entered();
    for (std::size_t i = 0; i < entered.size(); ++i) {
        // Copied, and the size is read again on each pass, because a hook can make colliders leave
        // and so change the tracker while this loop runs.
        const TriggerTracker::Contact contact = entered[i];
        if (!contact.first->IsLive() || !contact.second->IsLive()) continue;
        Tell(contact.first->Object(), *contact.second);
        Tell(contact.second->Object(), *contact.first);
    }
}

void PhysicsWorld::Tell(SceneObject& object, Collider& other) {
    const auto& components = object.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {  // hooks may add components
        auto* behaviour = dynamic_cast<Behaviour*>(components[i].get());
        // Liveness is tested just before the call, so a behaviour disabled by an earlier hook in
        // this loop is not told.
        if (behaviour && behaviour->IsLive()) behaviour->OnTriggerEnter(other);
    }
}

void PhysicsWorld::Teleport(SceneObject& object, Vec3 position) {
    // Set first, as the placements below are read from the objects. Bodies and own static bodies
    // are then moved before Restart, and velocities are left as they were.
    object.SetPosition(position);
    for (RigidBody* body : bodies_)
        if (IsOrIsBelow(body->Object(), object)) PlaceAtObject(*body);
    for (Collider* collider : colliders_) {
        if (!collider->body_ || !IsOrIsBelow(collider->Object(), object)) continue;
        if (!collider->rigidBody_) Place(*collider->body_, Placement(collider->Object()));
        triggers_->Restart(*collider);
    }
}

// --- queries

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                                std::initializer_list<const Collider*> ignore) {
    return CastRay(origin, direction, distance, ignore.begin(), ignore.end());
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                                const std::vector<const Collider*>& ignore) {
    return CastRay(origin, direction, distance, ignore.data(), ignore.data() + ignore.size());
}

// Takes the ignored colliders as a pointer range, so both Raycast overloads share it; an empty
// range ignores none.
std::optional<RaycastHit> PhysicsWorld::CastRay(Vec2 origin, Vec2 direction, float distance,
                                                const Collider* const* ignoreBegin, const Collider* const* ignoreEnd) {
    if (!IsFinite(origin) || !IsFinite(direction) || !std::isfinite(distance) || direction.Length() == 0) {
        Log::Error("a ray needs a finite origin and distance and a direction of some length");
        return std::nullopt;
    }
    Vec2 end = origin + direction.Normalized() * distance;
    // A distance of zero or less is a plain miss, not an error. The end can equal the origin even
    // for a positive distance, when it is too small to change a large coordinate; Box2D needs a
    // ray of some length.
    if (distance <= 0 || end == origin) return std::nullopt;
    Refit();
    PlaceBodies();
    ClosestRayHit hit(ignoreBegin, ignoreEnd);
    world_->RayCast(&hit, ToB2(origin), ToB2(end));
    if (!hit.collider) return std::nullopt;
    // The fraction runs from 0 at the origin to 1 at the end, so 0.25 of a ray 8 long gives a
    // distance of 2.
    return RaycastHit{hit.collider, FromB2(hit.point), hit.fraction * distance, &hit.collider->Object()};
}

} // namespace engine
