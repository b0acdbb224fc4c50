/*
 * Adds mono signals into interleaved stereo: Mix cuts the length to the room left, and AddSpan
 * does the sums without checking bounds.
 */
#include "sound/kit/StereoBuffer.h"

#include <algorithm>

namespace sound {

StereoBuffer::StereoBuffer(std::size_t frames) : samples_(2 * frames, 0.0f) {}

void StereoBuffer::AddSpan(const Signal& signal, std::size_t from, std::size_t count, std::size_t at, float left,
                           float right) {
    const float* in = signal.data() + from;
    float* out = samples_.data() + 2 * at;
    for (std::size_t i = 0; i < count; ++i) {
        out[2 * i] += in[i] * left;
        out[2 * i + 1] += in[i] * right;
    }
}

void StereoBuffer::Mix(const Signal& signal, std::size_t startFrame, float gain, Pan pan) {
    // Without this return, a start past the end would make the unsigned subtraction below wrap to
    // a huge count.
    if (startFrame >= Frames()) return;
    std::size_t count = std::min(signal.size(), Frames() - startFrame);
    AddSpan(signal, 0, count, startFrame, gain * pan.Left(), gain * pan.Right());
}

} // namespace sound
