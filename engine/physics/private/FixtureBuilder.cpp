/*
 * Turns shapes in a collider's frame into Box2D fixtures on its body. Box, Circle and Edge each
 * map their points with ToBody and hand a shape to Add, which appends the new fixture to the
 * caller's list.
 */
#include "engine/physics/private/FixtureBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/physics/private/Box2dConvert.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {
constexpr float kMinExtent = b2_linearSlop;
}

FixtureBuilder::FixtureBuilder(b2Body& body, const Collider& collider, const ShapeFrame& frame,
                               std::vector<b2Fixture*>& out)
    : body_(body), collider_(collider), frame_(frame), out_(out) {}

Vec2 FixtureBuilder::ToBody(Vec2 local) const {
    return Vec2{local.x * frame_.scale.x, local.y * frame_.scale.y}.Rotated(frame_.degrees) + frame_.position;
}

void FixtureBuilder::Box(Vec2 centre, Vec2 size) {
    // fabs allows for mirroring: a width of 2 scaled by -3 gives a half width of 3.
    float halfWidth = std::max(std::fabs(size.x * frame_.scale.x) / 2, kMinExtent);
    float halfHeight = std::max(std::fabs(size.y * frame_.scale.y) / 2, kMinExtent);
    b2PolygonShape shape;
    shape.SetAsBox(halfWidth, halfHeight, ToB2(ToBody(centre)), frame_.degrees * kRadiansPerDegree);
    Add(shape);
}

void FixtureBuilder::Circle(Vec2 centre, float radius) {
    b2CircleShape shape;
    shape.m_p = ToB2(ToBody(centre));
    // A circle can't become an ellipse, so the larger scale wins: radius 0.5 under (2, -3) gives
    // 1.5.
    shape.m_radius = std::max(radius * std::max(std::fabs(frame_.scale.x), std::fabs(frame_.scale.y)), kMinExtent);
    Add(shape);
}

void FixtureBuilder::Edge(Vec2 from, Vec2 to) {
    Vec2 a = ToBody(from), b = ToBody(to);
    if (Vec2::Distance(a, b) < kMinExtent) return;
    b2EdgeShape shape;
    shape.SetTwoSided(ToB2(a), ToB2(b));
    Add(shape);
}

void FixtureBuilder::Add(const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = collider_.Density();
    def.isSensor = collider_.IsTrigger();
    // ClosestRayHit casts this back to find the collider.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider_);
    // CreateFixture clones the shape, so the caller's local may go.
    out_.push_back(body_.CreateFixture(&def));
}

} // namespace engine
