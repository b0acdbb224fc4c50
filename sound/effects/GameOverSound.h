#pragma once
#include "sound/kit/StereoBuffer.h"

namespace sound {

// A throw failed: a metallic clang of knife on knife, then a sad falling tone.
class GameOverSound {
public:
    static StereoBuffer Render();
};

} // namespace sound
