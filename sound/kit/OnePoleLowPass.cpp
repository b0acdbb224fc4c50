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

void OnePoleLowPass::ApplyTo(Signal& signal) {
    for (float& sample : signal) sample = Process(sample);
}

} // namespace sound
