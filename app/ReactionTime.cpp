#include "app/ReactionTime.h"

#include <algorithm>
#include <cmath>

ReactionTime::ReactionTime(float meanSeconds, std::uint32_t seed) : mean_(meanSeconds), random_(seed) {}

// Box and Muller's normal draw from two uniform ones; the first kept off 0 for the log.
float ReactionTime::Draw() {
    const float u = std::max(random_.Value(), 1e-6f);
    const float v = random_.Value();
    const float normal = std::sqrt(-2 * std::log(u)) * std::cos(6.2831853f * v);
    return std::max(mean_ + Spread() * normal, mean_ / 5);
}
