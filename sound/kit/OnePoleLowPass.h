#pragma once
#include "sound/kit/Signal.h"

namespace sound {

// The gentlest low-pass: -3 dB at the cutoff, then -6 dB per octave. Setting the cutoff
// costs an exp, so a gliding cutoff is best set once per short run of samples.
class OnePoleLowPass {
public:
    explicit OnePoleLowPass(float cutoffHz);

    void SetCutoff(float cutoffHz);
    float Process(float input);
    void ApplyTo(Signal& signal);
    void ApplyTo(float* samples, std::size_t count);

private:
    float coefficient_ = 0;
    float state_ = 0;
};

} // namespace sound
