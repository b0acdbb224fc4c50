#pragma once
#include "sound/kit/StereoBuffer.h"

namespace sound {

// A knife leaving the hand: a quick whoosh of noise whose band rises as it flies.
class ThrowKnifeSound {
public:
    static StereoBuffer Render();
};

} // namespace sound
