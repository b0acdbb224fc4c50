#pragma once
#include "sound/kit/StereoBuffer.h"

namespace sound {

// The stage is lost (the failed knife has fallen out of view): two deep thumps, the second
// lower, like a heavy door shutting.
class LoseStageSound {
public:
    static StereoBuffer Render();
};

} // namespace sound
