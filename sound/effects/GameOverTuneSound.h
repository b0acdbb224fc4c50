#pragma once
#include "sound/kit/StereoBuffer.h"

namespace sound {

// The game over, as its panel comes up: a slow falling minor cadence over a low note, quieter
// than the stage's jingles.
class GameOverTuneSound {
public:
    static StereoBuffer Render();
};

} // namespace sound
