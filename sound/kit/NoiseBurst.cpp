/*
 * Seeds a new Noise on each call, then applies the decay in place.
 */
#include "sound/kit/NoiseBurst.h"

namespace sound {

Signal NoiseBurst::Render(float seconds) const {
    Signal out = Noise(seed_).Render(color_, FramesOf(seconds));
    decay_.ApplyTo(out);
    return out;
}

} // namespace sound
