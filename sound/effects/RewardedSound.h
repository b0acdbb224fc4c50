#pragma once
#include "sound/kit/StereoBuffer.h"

namespace sound {

// Coins paid out: a climbing cascade of coin chimes spread across the speakers.
class RewardedSound {
public:
    static StereoBuffer Render();
};

} // namespace sound
