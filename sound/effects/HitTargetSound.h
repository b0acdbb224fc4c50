#pragma once
#include "sound/kit/StereoBuffer.h"

namespace sound {

// A knife sticking in the wooden target: a low thunk, the dry crack of the blade going in
// and the brief knock of the wood.
class HitTargetSound {
public:
    static StereoBuffer Render();
};

} // namespace sound
