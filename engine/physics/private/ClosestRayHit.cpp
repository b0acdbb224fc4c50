#include "engine/physics/private/ClosestRayHit.h"

#include <algorithm>

namespace engine {

float ClosestRayHit::ReportFixture(b2Fixture* fixture, const b2Vec2& at, const b2Vec2& /*normal*/, float part) {
    constexpr float kSkip = -1;  // Box2D: ignore this fixture and go on
    if (fixture->IsSensor()) return kSkip;
    auto* met = reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
    if (std::find(ignoreBegin_, ignoreEnd_, met) != ignoreEnd_) return kSkip;
    collider = met;
    point = at;
    fraction = part;
    return part;  // only nearer fixtures from now on
}

} // namespace engine
