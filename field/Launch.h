#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace engine {
class RigidBody;
class SceneObject;
}

// How the play field sends its objects flying: off their parent, free to fall, pushed and
// spun. A push is given as to a body of unit mass and unit moment of inertia: the impulse
// is the change of velocity (units per second) and the torque impulse the change of turn
// (radians per second), whatever shapes the template gives the body, so that a flight does
// not depend on the size of a skin or a template.
//
// Box2D gives a body the mass of its shapes, and gravity moves only a body with mass. A
// released object has its collider off (or only an edge, which has no area, or no
// collider at all, as pieces), so a body left without mass gets a small trigger disc as
// ballast: it falls, passes through everything and is met by no ray.
class Launch {
public:
    Launch() = delete;

    // How long a launched object lives on, in seconds.
    static constexpr float kLifetime = 2;
    static constexpr float kBallastRadius = 0.05f;

    // The unit vector from `from` toward `to`, measured in 3D and flattened; (0, 0) when
    // the two lie within 0.00001 of each other.
    static engine::Vec2 Away(engine::Vec3 from, engine::Vec3 to);
    // Off its parent, keeping its place in the world.
    static void Detach(engine::SceneObject& object);
    // Makes the body dynamic, pushes it by `impulse` at the world point `point` (a point off
    // its centre turns it too) and adds the torque impulse.
    static void Release(engine::RigidBody& body, engine::Vec2 impulse, engine::Vec2 point, float torque);

    // The pieces an object breaks into: its inactive children that carry a body, in order.
    static std::vector<engine::Ref<engine::RigidBody>> PiecesOf(const engine::SceneObject& whole);
    // Where a piece is seen: the middle of its picture. A piece cut from a whole keeps the
    // whole's pivot and so sits on the whole's centre; its picture shows where it lies.
    static engine::Vec3 PieceCentre(const engine::RigidBody& piece);
    // Activates a piece and takes it off the whole, keeping its place.
    static void FreePiece(engine::RigidBody& piece);
};
