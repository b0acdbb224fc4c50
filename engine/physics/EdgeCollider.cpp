/*
 * Replaces the whole point list at once, after checking it, and describes it to the builder as a
 * chain of separate edges.
 */
#include "engine/physics/EdgeCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/private/FixtureBuilder.h"
#include "engine/platform/Log.h"

namespace engine {

void EdgeCollider::SetPoints(std::vector<Vec2> points) {
    bool finite = std::all_of(points.begin(), points.end(),
                              [](Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); });
    if (points.size() < 2 || !finite) {
        Log::Error("an edge collider needs two finite points at least");
        return;
    }
    points_ = std::move(points);
    ShapeChanged();
}

void EdgeCollider::AddShapes(FixtureBuilder& builder) const {
    // Three points give two edges. The last point is not joined to the first, so a closed outline
    // must repeat its first point.
    for (std::size_t i = 1; i < points_.size(); ++i) builder.Edge(Offset() + points_[i - 1], Offset() + points_[i]);
}

} // namespace engine
