#pragma once
#include "sound/kit/StereoBuffer.h"

namespace sound {

// A soft tick: a quieter, higher and shorter click than a button's.
class TickSound {
public:
    static StereoBuffer Render();
};

} // namespace sound
