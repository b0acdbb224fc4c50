/*
 * Bends only the magnitude above the knee and puts the sign back afterwards, so the curve is
 * symmetric.
 */
#include "sound/kit/SoftClip.h"

#include <cmath>
#include <stdexcept>

namespace sound {

SoftClip::SoftClip(float knee, float ceiling) : knee_(knee), range_(ceiling - knee) {
    if (!(knee > 0 && knee < ceiling && ceiling <= 1))
        throw std::invalid_argument("SoftClip: need 0 < knee < ceiling <= 1");
}

float SoftClip::Apply(float sample) const {
    float magnitude = std::fabs(sample);
    if (magnitude <= knee_) return sample;
    // With knee 0.7 and ceiling 0.98, a sample of 1.0 becomes 0.7 + 0.28 * tanh(0.3 / 0.28), about
    // 0.92.
    float bent = knee_ + range_ * std::tanh((magnitude - knee_) / range_);
    return sample < 0 ? -bent : bent;
}

} // namespace sound
