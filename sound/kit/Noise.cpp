/*
 * Steps one 32-bit xorshift state into white samples and filters those into pink, so both colours
 * share that state and the order of calls decides what each call returns.
 */
#include "sound/kit/Noise.h"

namespace sound {

// Xorshift maps zero to zero for ever, so a zero seed is replaced.
Noise::Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}

float Noise::NextWhite() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(static_cast<std::int32_t>(state_)) * (1.0f / 2147483648.0f);
}

float Noise::NextPink() {
    float white = NextWhite();
    b0_ = 0.99765f * b0_ + white * 0.0990460f;
    b1_ = 0.96300f * b1_ + white * 0.2965164f;
    b2_ = 0.57000f * b2_ + white * 1.0526913f;
    return (b0_ + b1_ + b2_ + white * 0.1848f) * 0.25f;
}

Signal Noise::Render(NoiseColor color, std::size_t frames) {
    Signal out(frames);
    for (float& sample : out) sample = color == NoiseColor::White ? NextWhite() : NextPink();
    return out;
}

} // namespace sound
