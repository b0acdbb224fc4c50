#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace art {

// The colour a fill lays down at each canvas point (straight alpha).
class Paint {
public:
    virtual ~Paint() = default;
    virtual engine::Color At(engine::Vec2 p) const = 0;
};

} // namespace art
