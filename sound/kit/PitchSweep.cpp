/*
 * Checks the sweep once and derives its per-frame factor, while At evaluates the same glide
 * directly for a time in seconds.
 */
#include "sound/kit/PitchSweep.h"

#include <cmath>
#include <stdexcept>

#include "sound/kit/Signal.h"

namespace sound {

PitchSweep::PitchSweep(float startHz, float endHz, float seconds)
    : startHz_(startHz), endHz_(endHz), seconds_(seconds), frames_(FramesOf(seconds)), ratioPerFrame_(1) {
    if (!(startHz > 0 && endHz > 0 && startHz < kSampleRate / 2 && endHz < kSampleRate / 2))
        throw std::invalid_argument("PitchSweep: frequencies must lie between 0 Hz and half the sample rate");
    if (!(seconds >= 0)) throw std::invalid_argument("PitchSweep: duration must not be negative");
    // Applied frames_ times, the factor spans the whole glide: 100 to 200 Hz over 100 frames gives
    // 2^(1/100), about 1.00696. With no frames it stays 1.
    if (frames_ > 0) ratioPerFrame_ = std::pow(endHz / startHz, 1.0f / static_cast<float>(frames_));
}

float PitchSweep::At(float seconds) const {
    if (seconds <= 0) return startHz_;
    // This return also keeps a sweep of zero length from the division below.
    if (seconds >= seconds_) return endHz_;
    return startHz_ * std::pow(endHz_ / startHz_, seconds / seconds_);
}

} // namespace sound
