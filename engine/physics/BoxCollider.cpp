/*
 * Checks and stores the box's size, then has a live collider rebuilt, which needs its shape
 * described again through the builder.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/physics/private/FixtureBuilder.h"
#include "engine/platform/Log.h"

namespace engine {

void BoxCollider::SetSize(Vec2 size) {
    // The negated test also refuses NaN, while infinity needs the finite checks.
    if (!(size.x > 0 && size.y > 0) || !std::isfinite(size.x) || !std::isfinite(size.y)) {
        Log::Error("a box collider's size must be positive and finite");
        return;
    }
    size_ = size;
    ShapeChanged();
}

void BoxCollider::AddShapes(FixtureBuilder& builder) const { builder.Box(Offset(), size_); }

} // namespace engine
