/*
 * Gives the level at one moment, or scales a whole signal by a linear rise and then a fall
 * computed in blocks.
 */
#include "sound/kit/ExpDecay.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sound {

ExpDecay::ExpDecay(float attack, float timeConstant) : attack_(attack), timeConstant_(timeConstant) {
    if (!(attack >= 0)) throw std::invalid_argument("ExpDecay: attack must not be negative");
    // Both formulas divide by the time constant, so zero is refused, and NaN with it.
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
    // With no attack frames the loop ends at once, before dividing by zero.
    for (; i < signal.size() && i < attackFrames; ++i) signal[i] *= static_cast<float>(i) / attackFrames;
    // The fall in blocks of a fixed table of powers, so the loop vectorises instead of
    // waiting on one multiplication per sample.
    constexpr std::size_t kBlock = 64;
    float powers[kBlock];
    // The factor for one frame; after timeConstant_ * kSampleRate frames the product is 1/e.
    float fall = std::exp(-1.0f / (timeConstant_ * kSampleRate));
    powers[0] = 1;
    for (std::size_t j = 1; j < kBlock; ++j) powers[j] = powers[j - 1] * fall;
    // The fall over a whole block, fall to the 64th power, which carries level from one block to
    // the next.
    float blockFall = powers[kBlock - 1] * fall;
    // Frame 130 after the attack is entry 2 of the third block: level is fall^128 and powers[2] is
    // fall^2, together fall^130.
    for (float level = 1; i < signal.size(); i += kBlock, level *= blockFall) {
        std::size_t count = std::min(kBlock, signal.size() - i);
        for (std::size_t j = 0; j < count; ++j) signal[i + j] *= level * powers[j];
    }
}

} // namespace sound
