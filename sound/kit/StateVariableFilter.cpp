/*
 * Runs each sample through two integrator states and picks the output for the mode from the same
 * band and low values. The states advance alike in every mode and persist between calls, so a
 * signal can be filtered in successive chunks, and the mode or cutoff can change between samples
 * without a reset.
 */
#include "sound/kit/StateVariableFilter.h"

#include <cmath>
#include <stdexcept>

namespace sound {

StateVariableFilter::StateVariableFilter(float cutoffHz, float resonance) : damping_(1 / resonance) {
    if (!(resonance >= 0.5f && resonance <= 50))
        throw std::invalid_argument("StateVariableFilter: resonance (Q) must lie in 0.5..50");
    // SetCutoff reads damping_, so it runs after that is set and the resonance is checked.
    SetCutoff(cutoffHz);
}

void StateVariableFilter::SetCutoff(float cutoffHz) {
    if (!(cutoffHz > 0 && cutoffHz < kSampleRate / 2))
        throw std::invalid_argument("StateVariableFilter: cutoff must lie between 0 Hz and half the sample rate");
    float g = std::tan(kPi * cutoffHz / kSampleRate);
    a1_ = 1 / (1 + g * (g + damping_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

float StateVariableFilter::Process(float input, FilterMode mode) {
    float v3 = input - state2_;
    float band = a1_ * state1_ + a2_ * v3;
    float low = state2_ + a2_ * state1_ + a3_ * v3;
    state1_ = 2 * band - state1_;
    state2_ = 2 * low - state2_;
    switch (mode) {
    case FilterMode::LowPass: return low;
    case FilterMode::BandPass: return band * damping_;
    // What the other two modes return is taken from the input, so the three outputs add up to it.
    case FilterMode::HighPass: return input - damping_ * band - low;
    }
    return 0;
}

void StateVariableFilter::ApplyTo(Signal& signal, FilterMode mode) {
    for (float& sample : signal) sample = Process(sample, mode);
}

} // namespace sound
