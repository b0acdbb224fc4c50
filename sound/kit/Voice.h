#pragma once
#include "sound/kit/Adsr.h"
#include "sound/kit/OnePoleLowPass.h"
#include "sound/kit/Oscillator.h"
#include "sound/kit/Signal.h"
#include "sound/kit/Waveform.h"

namespace sound {

// A playable synthesizer voice: an oscillator (doubled by a second one detuned by
// detuneCents, for width, when that is not 0) under an ADSR envelope and a gentle
// low-pass at toneHz that takes the edge off bright waveforms. A note held for `gate`
// seconds lasts gate + the envelope's release and starts and ends at silence.
class Voice {
public:
    Voice(Waveform waveform, Adsr envelope, float toneHz, float detuneCents = 0, float pulseWidth = 0.5f);

    Signal Render(float hz, float gate) const;
    // How long Render's note for `gate` is, in frames.
    std::size_t Frames(float gate) const;

private:
    // Fresh, unused prototypes: each note copies them and starts from phase 0.
    Oscillator oscillator_;
    OnePoleLowPass tone_;
    Adsr envelope_;
    float detuneRatio_;
};

} // namespace sound
