#pragma once
#include "sound/kit/ExpDecay.h"
#include "sound/kit/PitchSweep.h"
#include "sound/kit/Signal.h"
#include "sound/kit/Waveform.h"

namespace sound {

// One struck oscillator: a waveform gliding along a pitch sweep under an exponential
// decay. Pings, thumps, kicks and the partials of bells are all made of these.
class Tone {
public:
    Tone(Waveform waveform, PitchSweep sweep, ExpDecay decay) : waveform_(waveform), sweep_(sweep), decay_(decay) {}

    Signal Render(float seconds) const;

private:
    Waveform waveform_;
    PitchSweep sweep_;
    ExpDecay decay_;
};

} // namespace sound
