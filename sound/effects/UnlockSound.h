#pragma once
#include "sound/kit/StereoBuffer.h"

namespace sound {

// A knife skin unlocked: a rising sparkle of bells over a shimmer, landing on a bright chord.
class UnlockSound {
public:
    static StereoBuffer Render();
};

} // namespace sound
