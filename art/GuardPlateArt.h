#pragma once
#include "art/Canvas.h"

namespace art {

// One plate of a boss's guard: a curved band of blue steel standing on the rim over one rim
// place, framed, with two rivets. Plates on neighbouring places overlap a little at their
// ends, so a row of them reads as one guard bolted together, with a seam at each join.
// Drawn to fill a kWidth x kHeight canvas whose centre sits kAboveRim pixels above the rim
// (where an obstacle's look sits), the target's centre kRimRadius below the rim.
class GuardPlateArt {
public:
    static constexpr int kWidth = 112, kHeight = 72;
    static constexpr float kRimRadius = 188;  // the target's disc, in the same pixels
    static constexpr float kAboveRim = 28.16f;  // 0.22 units at 128 pixels a unit
    // Half the angle the plate spans seen from the target's centre: half a rim place and
    // the overlap with each neighbour.
    static constexpr float kHalfDegrees = 11.25f + 0.75f;

    static void Draw(Canvas& canvas);
};

} // namespace art
