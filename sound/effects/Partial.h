#pragma once

namespace sound {

// One sine partial of a struck body: its frequency as a multiple of the fundamental, its
// loudness and its decay time constant.
struct Partial {
    float ratio;
    float gain;
    float timeConstant;
};

} // namespace sound
