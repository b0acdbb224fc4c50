#pragma once
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace engine {

class Collider;

// Finds the trigger contacts that begin in each physics step. Box2D makes no contacts
// between bodies that are not dynamic, and sleeping bodies stop reporting, so contacts
// are found here for every collider alike: each collider's path since the last step (its
// shapes at the start and at the end, hulled together in the other one's frame) is tested
// against every trigger's. A fast collider therefore cannot pass through a trigger between
// two steps unseen. A path is the straight way between the two placements, so a jump
// must restart it (PhysicsWorld::Teleport), or it passes all that lies between.
class TriggerTracker {
public:
    struct Contact {
        Collider* first;  // the one tracked earlier
        Collider* second;
        std::uint64_t key;
    };

    // Starts a collider's path where its body is now.
    void Track(Collider& collider);
    // Drops a collider's path and its contacts.
    void Forget(const Collider& collider);
    // Its path begins again where its (new) body is now.
    void Restart(const Collider& collider);
    // After a step: finds the contacts the colliders' paths make, and keeps those not
    // made in the step before as Entered(), in tracking order; paths begin anew.
    void Detect();
    const std::vector<Contact>& Entered() const { return entered_; }

private:
    struct Path {
        Collider* collider;
        std::uint32_t serial;
        b2Transform from;
        b2Transform to;
        b2AABB bounds;
        bool active;
        bool trigger;
    };

    Path* Find(const Collider& collider);
    static void Advance(Path& path);
    static bool Meet(const Path& a, const Path& b);
    static bool Overlap(const Path& mover, const b2Shape& moverShape, const Path& frame, const b2Shape& frameShape);

    std::vector<Path> paths_;
    std::vector<Contact> touching_;  // sorted by key
    std::vector<Contact> found_;
    std::vector<Contact> entered_;
    std::uint32_t nextSerial_ = 1;
};

} // namespace engine
