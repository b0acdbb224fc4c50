/*
 * Renders one decaying sine per partial over the full length and sums them by gain, without
 * normalising, so the caller's mix gain sets the final loudness.
 */
#include "sound/effects/Bell.h"

#include "sound/kit/Tone.h"

namespace sound {

Signal Bell::Render(float hz, float seconds) const {
    Signal out(FramesOf(seconds), 0.0f);
    for (const Partial& partial : partials_) {
        Signal part = Tone(Waveform::Sine, PitchSweep::Steady(hz * partial.ratio), ExpDecay(0.001f, partial.timeConstant))
                          .Render(seconds);
        for (std::size_t i = 0; i < out.size(); ++i) out[i] += partial.gain * part[i];
    }
    return out;
}

} // namespace sound
