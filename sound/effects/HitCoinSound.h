#pragma once
#include "sound/kit/StereoBuffer.h"

namespace sound {

// A coin on the target struck: one bright coin chime.
class HitCoinSound {
public:
    static StereoBuffer Render();
};

} // namespace sound
