/*
 * Sets resting objects flying and finds the pieces of a broken one. Callers detach an object, take
 * a direction from Away and pass the scaled push to Release. Pieces must be gathered by PiecesOf
 * before FreePiece activates them, because an active child no longer counts as a piece.
 */
#include "field/Launch.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BodyType.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"

namespace {
constexpr float kDegreesPerRadian = 57.2957795f;
constexpr float kSameSpot = 0.00001f;

float Cross(engine::Vec2 a, engine::Vec2 b) { return a.x * b.y - a.y * b.x; }

void AddBallast(engine::SceneObject& object) {
    auto& disc = object.AddComponent<engine::CircleCollider>();
    disc.SetTrigger(true);
    disc.SetRadius(Launch::kBallastRadius);
}
} // namespace

engine::Vec2 Launch::Away(engine::Vec3 from, engine::Vec3 to) {
    engine::Vec3 d = to - from;
    float length = d.Length();
    if (length <= kSameSpot) return {};
    return {d.x / length, d.y / length};
}

void Launch::Detach(engine::SceneObject& object) { object.SetParent(nullptr, true); }

void Launch::Release(engine::RigidBody& body, engine::Vec2 impulse, engine::Vec2 point, float torque) {
    body.SetType(engine::BodyType::Dynamic);
    // In Box2D a static body has zero mass, so this test means something only after the switch to
    // dynamic.
    if (!(body.Mass() > 0)) AddBallast(body.Object());
    // A push of (0, 2) applied half a unit to the right of the body has the lever (0.5, 0) and
    // adds 1 rad/s, about 57.3 degrees per second, besides the torque.
    engine::Vec2 lever = point - body.Object().Position().xy();
    body.SetVelocity(body.Velocity() + impulse);
    body.SetAngularVelocity(body.AngularVelocity() + (Cross(lever, impulse) + torque) * kDegreesPerRadian);
}

std::vector<engine::Ref<engine::RigidBody>> Launch::PiecesOf(const engine::SceneObject& whole) {
    std::vector<engine::Ref<engine::RigidBody>> pieces;
    for (engine::SceneObject* child : whole.Children()) {
        auto* body = child->GetComponent<engine::RigidBody>();
        if (body && !child->ActiveSelf()) pieces.emplace_back(body);
    }
    return pieces;
}

engine::Vec3 Launch::PieceCentre(const engine::RigidBody& piece) {
    const engine::SceneObject& object = piece.Object();
    auto* sprite = object.GetComponent<engine::SpriteRenderer>();
    const engine::Picture* picture = sprite ? sprite->GetPicture().get() : nullptr;
    if (!picture || !(picture->pixelsPerUnit > 0)) return object.Position();
    // The pivot is a fraction of the picture: 200 pixels wide at 100 per unit with pivot.x 0.25,
    // the middle lies 0.5 units to the right.
    engine::Vec2 middle{(0.5f - picture->pivot.x) * picture->width / picture->pixelsPerUnit,
                        (0.5f - picture->pivot.y) * picture->height / picture->pixelsPerUnit};
    engine::Vec2 world = object.TransformPoint(middle);
    return {world.x, world.y, object.Position().z};
}

void Launch::FreePiece(engine::RigidBody& piece) {
    piece.Object().SetActive(true);
    Detach(piece.Object());
}
