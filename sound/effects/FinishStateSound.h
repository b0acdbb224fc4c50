#pragma once
#include "sound/kit/StereoBuffer.h"

namespace sound {

// A stage cleared: a short, cheerful rising jingle ending on a held major chord.
class FinishStateSound {
public:
    static StereoBuffer Render();
};

} // namespace sound
