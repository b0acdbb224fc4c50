#pragma once
#include "engine/core/Cloneable.h"
#include "engine/physics/Collider.h"

namespace engine {

// A rectangle centred on the collider's offset, axis-aligned in its object's frame.
class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
    Vec2 Size() const { return size_; }
    // Both sides positive and finite; anything else is refused with an error.
    void SetSize(Vec2 size);

protected:
    void AddShapes(FixtureBuilder& builder) const override;

private:
    Vec2 size_{1, 1};
};

} // namespace engine
