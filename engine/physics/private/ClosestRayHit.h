#pragma once
#include <box2d/box2d.h>

namespace engine {

class Collider;

// Box2D ray-cast callback that keeps the nearest fixture of a solid, listed-out-not
// collider.
class ClosestRayHit : public b2RayCastCallback {
public:
    ClosestRayHit(const Collider* const* ignoreBegin, const Collider* const* ignoreEnd)
        : ignoreBegin_(ignoreBegin), ignoreEnd_(ignoreEnd) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;

    Collider* collider = nullptr;
    b2Vec2 point{0, 0};
    float fraction = 1;

private:
    const Collider* const* ignoreBegin_;
    const Collider* const* ignoreEnd_;
};

} // namespace engine
