/*
 * Maps the position to an angle from 0 to pi/2 and takes its cosine and sine as the two gains.
 */
#include "sound/kit/Pan.h"

#include <cmath>
#include <stdexcept>

#include "sound/kit/Signal.h"

namespace sound {

Pan::Pan(float position) {
    if (!(position >= -1 && position <= 1)) throw std::invalid_argument("Pan: position must lie in -1..1");
    float angle = (position + 1) * kPi / 4;
    left_ = std::cos(angle);
    right_ = std::sin(angle);
}

} // namespace sound
