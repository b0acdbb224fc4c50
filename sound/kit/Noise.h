#pragma once
#include <cstdint>

#include "sound/kit/Signal.h"

namespace sound {

enum class NoiseColor { White, Pink };

// Seeded, repeatable noise. White is flat and lies in -1..1; pink falls about 3 dB per
// octave (three leaky integrators summed) at about the same loudness, a softer hiss.
class Noise {
public:
    explicit Noise(std::uint32_t seed);

    float NextWhite();
    float NextPink();
    Signal Render(NoiseColor color, std::size_t frames);

private:
    std::uint32_t state_;
    float b0_ = 0, b1_ = 0, b2_ = 0;
};

} // namespace sound
