/*
 * Starts a new Oscillator at phase 0 on each call, then applies the decay.
 */
#include "sound/kit/Tone.h"

#include "sound/kit/Oscillator.h"

namespace sound {

Signal Tone::Render(float seconds) const {
    Signal out = Oscillator(waveform_).Render(sweep_, FramesOf(seconds));
    decay_.ApplyTo(out);
    return out;
}

} // namespace sound
