#include "sound/kit/Voice.h"

#include <cmath>

namespace sound {

Voice::Voice(Waveform waveform, Adsr envelope, float toneHz, float detuneCents, float pulseWidth)
    : oscillator_(waveform, pulseWidth),
      tone_(toneHz),
      envelope_(envelope),
      detuneRatio_(std::pow(2.0f, detuneCents / 1200)) {}

Signal Voice::Render(float hz, float gate) const {
    Signal out(FramesOf(envelope_.Length(gate)));
    Oscillator main = oscillator_;
    OnePoleLowPass tone = tone_;
    if (detuneRatio_ == 1) {
        for (float& sample : out) sample = tone.Process(main.Next(hz));
    } else {
        Oscillator second = oscillator_;
        float secondHz = hz * detuneRatio_;
        for (float& sample : out) sample = tone.Process(0.5f * (main.Next(hz) + second.Next(secondHz)));
    }
    envelope_.ApplyTo(out, gate);
    return out;
}

} // namespace sound
