#include "sound/kit/OnePoleLowPass.h"

#include <cmath>
#include <stdexcept>

namespace sound {

OnePoleLowPass::OnePoleLowPass(float cutoffHz) { SetCutoff(cutoffHz); }

void OnePoleLowPass::SetCutoff(float cutoffHz) {
    if (!(cutoffHz > 0 && cutoffHz < kSampleRate / 2))
        throw std::invalid_argument("OnePoleLowPass: cutoff must lie between 0 Hz and half the sample rate");
    coefficient_ = 1 - std::exp(-2 * kPi * cutoffHz / kSampleRate);
}

float OnePoleLowPass::Process(float input) {
    state_ += coefficient_ * (input - state_);
    return state_;
}

void OnePoleLowPass::ApplyTo(Signal& signal) { ApplyTo(signal.data(), signal.size()); }

void OnePoleLowPass::ApplyTo(float* samples, std::size_t count) {
    // Every note of the music passes through here, and the plain recurrence waits on two
    // operations per sample. Four samples at a time instead: with k = 1 - c, each output
    // of a group is k^j times the state before the group plus terms of the inputs alone,
    // so only one multiply-add per group waits on the last.
    const float c = coefficient_;
    const float k = 1 - c, k2 = k * k, k3 = k2 * k, k4 = k2 * k2;
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        float u1 = c * samples[i];
        float u2 = k * u1 + c * samples[i + 1];
        float u3 = k * u2 + c * samples[i + 2];
        float u4 = k * u3 + c * samples[i + 3];
        samples[i] = k * state_ + u1;
        samples[i + 1] = k2 * state_ + u2;
        samples[i + 2] = k3 * state_ + u3;
        state_ = k4 * state_ + u4;
        samples[i + 3] = state_;
    }
    for (; i < count; ++i) samples[i] = Process(samples[i]);
}

} // namespace sound
