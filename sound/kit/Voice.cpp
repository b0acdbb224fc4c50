/*
 * Builds a note from one oscillator or the average of two, then low-passes it and applies the
 * envelope. Each call works on copies of the oscillator and filter, so notes do not affect one
 * another.
 */
#include "sound/kit/Voice.h"

#include <cmath>

namespace sound {

Voice::Voice(Waveform waveform, Adsr envelope, float toneHz, float detuneCents, float pulseWidth)
    : oscillator_(waveform, pulseWidth),
      tone_(toneHz),
      envelope_(envelope),
      detuneRatio_(std::pow(2.0f, detuneCents / 1200)) {}

std::size_t Voice::Frames(float gate) const { return FramesOf(envelope_.Length(gate)); }

Signal Voice::Render(float hz, float gate) const {
    std::size_t frames = Frames(gate);
    Signal out = Oscillator(oscillator_).Render(PitchSweep::Steady(hz), frames);
    if (detuneRatio_ != 1) {
        Signal second = Oscillator(oscillator_).Render(PitchSweep::Steady(hz * detuneRatio_), frames);
        // Halving the sum keeps the pair's peak no higher than the louder of the two.
        for (std::size_t i = 0; i < frames; ++i) out[i] = 0.5f * (out[i] + second[i]);
    }
    OnePoleLowPass(tone_).ApplyTo(out);
    envelope_.ApplyTo(out, gate);
    return out;
}

} // namespace sound
