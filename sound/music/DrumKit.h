#pragma once
#include "sound/kit/Signal.h"

namespace sound {

// The music's drums, each one sample: a round kick, a snappy snare and a short bright hat.
class DrumKit {
public:
    static Signal Kick();
    static Signal Snare();
    static Signal Hat();
};

} // namespace sound
