#pragma once
// Conversions between the engine's values and Box2D's; only files of engine/physics/
// include this (and so Box2D).
#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Angle.h"
#include "engine/core/Vec2.h"
#include "engine/physics/BodyType.h"

namespace engine {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

inline b2BodyType ToB2(BodyType type) {
    switch (type) {
    case BodyType::Static: return b2_staticBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Dynamic: return b2_dynamicBody;
    }
    return b2_staticBody;
}

inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

} // namespace engine
