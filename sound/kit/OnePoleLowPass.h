#pragma once
#include "sound/kit/Signal.h"

namespace sound {

// The gentlest low-pass: -3 dB at the cutoff, then -6 dB per octave. Cheap enough to
// sweep its cutoff every frame.
class OnePoleLowPass {
public:
    explicit OnePoleLowPass(float cutoffHz);

    void SetCutoff(float cutoffHz);
    float Process(float input);
    void ApplyTo(Signal& signal);

private:
    float coefficient_ = 0;
    float state_ = 0;
};

} // namespace sound
