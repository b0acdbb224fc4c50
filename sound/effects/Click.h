#pragma once
#include "sound/effects/ClickShape.h"
#include "sound/kit/StereoBuffer.h"

namespace sound {

// Clicks of the interface: pressed buttons and soft ticks.
class Click {
public:
    static StereoBuffer Render(const ClickShape& shape);
};

} // namespace sound
