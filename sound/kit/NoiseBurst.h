#pragma once
#include <cstdint>

#include "sound/kit/ExpDecay.h"
#include "sound/kit/Noise.h"
#include "sound/kit/Signal.h"

namespace sound {

// A struck burst of noise under an exponential decay: the raw stuff of clicks, cracks,
// snares, hats and crashes, shaped afterwards by a filter. The seed makes it repeatable.
class NoiseBurst {
public:
    NoiseBurst(NoiseColor color, ExpDecay decay, std::uint32_t seed) : color_(color), decay_(decay), seed_(seed) {}

    Signal Render(float seconds) const;

private:
    NoiseColor color_;
    ExpDecay decay_;
    std::uint32_t seed_;
};

} // namespace sound
