#pragma once
#include "art/Canvas.h"

namespace art {

// The obstacle on the rim: a red apple with a leaf, drawn to fill a square canvas.
class ObstacleArt {
public:
    static void Draw(Canvas& canvas);
};

} // namespace art
