#pragma once
#include "engine/core/Cloneable.h"
#include "engine/physics/Collider.h"

namespace engine {

// A disc centred on the collider's offset; a non-uniform scale uses its larger side.
class CircleCollider : public Cloneable<CircleCollider, Collider> {
public:
    float Radius() const { return radius_; }
    // Positive and finite; anything else is refused with an error.
    void SetRadius(float radius);

protected:
    void AddShapes(FixtureBuilder& builder) const override;

private:
    float radius_ = 0.5f;
};

} // namespace engine
