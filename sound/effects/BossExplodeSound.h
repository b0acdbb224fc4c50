#pragma once
#include "sound/kit/StereoBuffer.h"

namespace sound {

// A boss target shattered: a deep boom and a wide crash, then a triumphant little fanfare.
class BossExplodeSound {
public:
    static StereoBuffer Render();
};

} // namespace sound
