#include "sound/kit/ExpDecay.h"

#include <cmath>
#include <stdexcept>

namespace sound {

ExpDecay::ExpDecay(float attack, float timeConstant) : attack_(attack), timeConstant_(timeConstant) {
    if (!(attack >= 0)) throw std::invalid_argument("ExpDecay: attack must not be negative");
    if (!(timeConstant > 0)) throw std::invalid_argument("ExpDecay: time constant must be positive");
}

float ExpDecay::Level(float seconds) const {
    if (seconds <= 0) return 0;
    if (seconds < attack_) return seconds / attack_;
    return std::exp(-(seconds - attack_) / timeConstant_);
}

void ExpDecay::ApplyTo(Signal& signal) const {
    std::size_t attackFrames = FramesOf(attack_);
    std::size_t i = 0;
    for (; i < signal.size() && i < attackFrames; ++i) signal[i] *= static_cast<float>(i) / attackFrames;
    float level = 1;
    float fall = std::exp(-1.0f / (timeConstant_ * kSampleRate));
    for (; i < signal.size(); ++i, level *= fall) signal[i] *= level;
}

} // namespace sound
