/*
 * Checks and stores the circle's radius, then has a live collider rebuilt, since existing shapes
 * do not follow the field.
 */
#include "engine/physics/CircleCollider.h"

#include <cmath>

#include "engine/physics/private/FixtureBuilder.h"
#include "engine/platform/Log.h"

namespace engine {

void CircleCollider::SetRadius(float radius) {
    // NaN fails the comparison and is refused by the negation; infinity needs the second test.
    if (!(radius > 0) || !std::isfinite(radius)) {
        Log::Error("a circle collider's radius must be positive and finite");
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider::AddShapes(FixtureBuilder& builder) const { builder.Circle(Offset(), radius_); }

} // namespace engine
