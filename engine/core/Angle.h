#pragma once

namespace engine {

// Half a turn in radians, as a float.
inline constexpr float kPi = 3.14159265358979f;
// Radians in one degree.
inline constexpr float kRadiansPerDegree = kPi / 180.0f;

} // namespace engine
