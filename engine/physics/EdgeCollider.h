#pragma once
#include <vector>

#include "engine/core/Cloneable.h"
#include "engine/physics/Collider.h"

namespace engine {

// An open polyline through its points (moved by the offset), solid from both sides. It
// has no area, so it adds no mass.
class EdgeCollider : public Cloneable<EdgeCollider, Collider> {
public:
    const std::vector<Vec2>& Points() const { return points_; }
    // Two points at least, all finite; anything else is refused with an error.
    void SetPoints(std::vector<Vec2> points);

protected:
    void AddShapes(FixtureBuilder& builder) const override;

private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

} // namespace engine
