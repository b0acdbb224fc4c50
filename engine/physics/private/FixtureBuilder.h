#pragma once
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/Vec2.h"
#include "engine/physics/ShapeFrame.h"

namespace engine {

class Collider;

// Makes a collider's fixtures on a body: shapes given in the collider's own frame are
// scaled, turned and moved into the body's frame, and get the collider's density and
// trigger flag. Shapes too small for the physics (a zero scale) keep a minimal size;
// edges too short to matter are left out.
class FixtureBuilder {
public:
    FixtureBuilder(b2Body& body, const Collider& collider, const ShapeFrame& frame, std::vector<b2Fixture*>& out);

    void Box(Vec2 centre, Vec2 size);
    void Circle(Vec2 centre, float radius);
    void Edge(Vec2 from, Vec2 to);

private:
    Vec2 ToBody(Vec2 local) const;
    void Add(const b2Shape& shape);

    b2Body& body_;
    const Collider& collider_;
    ShapeFrame frame_;
    std::vector<b2Fixture*>& out_;
};

} // namespace engine
