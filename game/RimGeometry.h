#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Vec2.h"

// Where objects go on the target's rim, as pure functions of the target's centre and radius.
namespace RimGeometry {

// The sixteen rim positions in the order the layout draws from: up, down, left, right, the
// four diagonals, then the eight directions halfway between those (each diagonal leaned
// towards its horizontal side, then towards its vertical one).
std::vector<engine::Vec2> Positions(engine::Vec2 centre, float radius);

// The places of the rim and the angle between two neighbours.
constexpr int kPlaces = 16;
constexpr float kPlaceDegrees = 360.0f / kPlaces;

// The index of the free position (of `free`) nearest in angle to `degrees` (counter-
// clockwise from pointing right) seen from the centre, when one lies within half a place
// of it; none otherwise.
std::optional<std::size_t> NearestFree(engine::Vec2 centre, const std::vector<engine::Vec2>& free, float degrees);

// The Euler angle about the axis out of the screen (degrees, 0 to 360) that turns an object
// at p, whose up is its outer end, to face outward from the centre. At the centre: 0.
float OutwardAngle(engine::Vec2 centre, engine::Vec2 p);

} // namespace RimGeometry
