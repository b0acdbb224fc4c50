#pragma once
#include "art/ColourRun.h"
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace art {

// The colour a fill lays down at each canvas point (straight alpha). Fills ask for runs of
// pixels along a row, so a paint's work per pixel stays inside one call.
class Paint {
public:
    virtual ~Paint() = default;
    // The colours at count (<= ColourRun::kMax) points from `first`, one pixel apart to
    // the right.
    virtual void Span(engine::Vec2 first, int count, ColourRun& out) const = 0;
};

} // namespace art
