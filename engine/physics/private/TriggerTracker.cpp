/*
 * Finds which collider pairs, at least one of them a trigger, began to touch during a step, by
 * sweeping shapes along their paths rather than testing end positions alone. Each collider has a
 * Path from its last placement to its present one. Detect advances the paths, filters pairs by
 * bounds, tests the rest with GJK and compares the result with the pairs touching last time.
 */
#include "engine/physics/private/TriggerTracker.h"

#include <box2d/b2_distance.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {
bool KeyLess(const TriggerTracker::Contact& a, const TriggerTracker::Contact& b) { return a.key < b.key; }
} // namespace

void TriggerTracker::Track(Collider& collider) {
    const b2Transform& at = collider.body_->GetTransform();
    // Both ends start at the present place, so the first sweep covers no ground. Serials rise,
    // which keeps paths_ in serial order; a collider that rejoins gets a new one.
    paths_.push_back({&collider, nextSerial_++, at, at, {}, false, false});
}

void TriggerTracker::Forget(const Collider& collider) {
    paths_.erase(std::remove_if(paths_.begin(), paths_.end(), [&](const Path& p) { return p.collider == &collider; }),
                 paths_.end());
    touching_.erase(std::remove_if(touching_.begin(), touching_.end(),
                                   [&](const Contact& c) { return c.first == &collider || c.second == &collider; }),
                    touching_.end());
}

void TriggerTracker::Restart(const Collider& collider) {
    // touching_ is left alone, so a pair still in contact afterwards isn't entered twice.
    if (Path* path = Find(collider)) path->from = path->to = collider.body_->GetTransform();
}

TriggerTracker::Path* TriggerTracker::Find(const Collider& collider) {
    for (Path& path : paths_)
        if (path.collider == &collider) return &path;
    return nullptr;
}

void TriggerTracker::Detect() {
    found_.clear();
    entered_.clear();
    for (Path& path : paths_) Advance(path);
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        const Path& a = paths_[i];
        if (!a.active) continue;
        for (std::size_t j = i + 1; j < paths_.size(); ++j) {
            const Path& b = paths_[j];
            if (!b.active || !(a.trigger || b.trigger) || !b2TestOverlap(a.bounds, b.bounds) || !Meet(a, b)) continue;
            // As i < j, the earlier collider's serial takes the high half: serials 3 and 7 always
            // give (3 << 32) | 7.
            found_.push_back({a.collider, b.collider, (std::uint64_t{a.serial} << 32) | b.serial});
        }
    }
    // A pair that meets in steps 5 and 6, parts in 7 and meets again in 8 is entered in 5 and 8.
    for (const Contact& contact : found_)
        if (!std::binary_search(touching_.begin(), touching_.end(), contact, KeyLess)) entered_.push_back(contact);
    touching_.swap(found_);
    // The next Detect's binary_search relies on this order.
    std::sort(touching_.begin(), touching_.end(), KeyLess);
    for (Path& path : paths_) path.from = path.to;
}

// Takes the collider's placement at the end of the step and the bounds of its whole path.
void TriggerTracker::Advance(Path& path) {
    const Collider& collider = *path.collider;
    path.active = collider.body_ && !collider.fixtures_.empty();
    if (!path.active) return;
    path.to = collider.body_->GetTransform();
    path.trigger = collider.IsTrigger();
    bool first = true;
    for (const b2Fixture* fixture : collider.fixtures_) {
        for (const b2Transform* at : {&path.from, &path.to}) {
            b2AABB box;
            fixture->GetShape()->ComputeAABB(&box, *at, 0);
            // Covering both ends lets Detect discard distant pairs cheaply before Meet runs.
            if (first) path.bounds = box;
            else path.bounds.Combine(box);
            first = false;
        }
    }
}

bool TriggerTracker::Meet(const Path& a, const Path& b) {
    if (a.collider->body_ == b.collider->body_ || &a.collider->Object() == &b.collider->Object()) return false;
    for (const b2Fixture* fa : a.collider->fixtures_)
        for (const b2Fixture* fb : b.collider->fixtures_)
            if (Overlap(a, *fa->GetShape(), b, *fb->GetShape())) return true;
    return false;
}

// The mover's shape at both ends of its path, seen from the other path's frame at the
// same moments, hulled (GJK works on the hull of the points) and tested against the
// other shape.
bool TriggerTracker::Overlap(const Path& mover, const b2Shape& moverShape, const Path& frame, const b2Shape& frameShape) {
    // Using relative movement means two colliders travelling side by side don't seem to sweep:
    // both transforms come out equal.
    const b2Transform from = b2MulT(frame.from, mover.from);
    const b2Transform to = b2MulT(frame.to, mover.to);
    b2DistanceProxy shape;
    shape.Set(&moverShape, 0);
    // Room for a full polygon at both ends. A circle gives two points, which its radius turns into
    // a capsule.
    b2Vec2 swept[2 * b2_maxPolygonVertices];
    int count = 0;
    for (int k = 0; k < shape.m_count; ++k) {
        swept[count++] = b2Mul(from, shape.m_vertices[k]);
        swept[count++] = b2Mul(to, shape.m_vertices[k]);
    }
    b2DistanceInput input;
    input.proxyA.m_vertices = swept;
    input.proxyA.m_count = count;
    input.proxyA.m_radius = shape.m_radius;
    input.proxyB.Set(&frameShape, 0);
    input.transformA.SetIdentity();
    // The swept points are already in the other shape's frame, so neither side needs a transform.
    input.transformB.SetIdentity();
    input.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    // With useRadii the distance is net of both radii and is 0 for overlapping shapes; the margin
    // covers rounding.
    return output.distance < 10.0f * b2_epsilon;
}

} // namespace engine
