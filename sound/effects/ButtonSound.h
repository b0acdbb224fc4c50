#pragma once
#include "sound/kit/StereoBuffer.h"

namespace sound {

// A menu button pressed: a crisp, short click with a little falling pitch.
class ButtonSound {
public:
    static StereoBuffer Render();
};

} // namespace sound
