#pragma once
#include "sound/kit/Signal.h"

namespace sound {

enum class FilterMode { LowPass, BandPass, HighPass };

// A resonant two-pole filter (trapezoidal state-variable form): stable for any cutoff
// below half the sample rate, even when the cutoff moves every frame. resonance is Q:
// 0.707 is flat, higher rings at the cutoff. The band-pass peaks at 1 (0 dB).
class StateVariableFilter {
public:
    StateVariableFilter(float cutoffHz, float resonance);

    void SetCutoff(float cutoffHz);
    float Process(float input, FilterMode mode);
    void ApplyTo(Signal& signal, FilterMode mode);

private:
    float damping_;  // 1 / Q
    float a1_ = 0, a2_ = 0, a3_ = 0;
    float state1_ = 0, state2_ = 0;
};

} // namespace sound
