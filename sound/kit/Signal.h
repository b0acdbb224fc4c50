#pragma once
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/core/Angle.h"

namespace sound {

// A mono stretch of sound as floats in -1..1 at the clip sample rate. Generators return
// one, processors change one in place, and a StereoBuffer mixes them.
using Signal = std::vector<float>;

inline constexpr float kSampleRate = 44100.0f;
using engine::kPi;

// Whole frames in a span of time (rounded to the nearest frame, never negative).
inline std::size_t FramesOf(float seconds) {
    return seconds > 0 ? static_cast<std::size_t>(std::lround(seconds * kSampleRate)) : 0;
}

} // namespace sound
