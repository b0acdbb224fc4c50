/*
 * Scales the two ends of an interleaved stereo buffer in place, both channels of a frame by the
 * same gain.
 */
#include "sound/kit/EdgeFade.h"

#include <algorithm>
#include <stdexcept>

namespace sound {

EdgeFade::EdgeFade(float fadeInSeconds, float fadeOutSeconds) : fadeIn_(fadeInSeconds), fadeOut_(fadeOutSeconds) {
    if (!(fadeInSeconds >= 0 && fadeOutSeconds >= 0)) throw std::invalid_argument("EdgeFade: fades must not be negative");
}

void EdgeFade::ApplyTo(StereoBuffer& buffer) const {
    std::vector<float>& samples = buffer.Interleaved();
    std::size_t frames = buffer.Frames();
    // Capped at the buffer's length; in a sound shorter than both fades together they overlap and
    // their gains multiply.
    std::size_t in = std::min(FramesOf(fadeIn_), frames);
    std::size_t out = std::min(FramesOf(fadeOut_), frames);
    for (std::size_t i = 0; i < in; ++i) {
        // A fade of 4 frames gives 0, 0.25, 0.5 and 0.75, and the next frame is left whole. A fade
        // of 0 frames skips the loop, and so the division.
        float gain = static_cast<float>(i) / in;
        samples[2 * i] *= gain;
        samples[2 * i + 1] *= gain;
    }
    for (std::size_t i = 0; i < out; ++i) {
        float gain = static_cast<float>(i) / out;  // the last frame is silent
        std::size_t frame = frames - 1 - i;
        samples[2 * frame] *= gain;
        samples[2 * frame + 1] *= gain;
    }
}

} // namespace sound
