/*
 * Sums two bell notes into one mono signal, the second starting while the first still rings.
 */
#include "sound/effects/CoinChime.h"

#include "sound/effects/Bell.h"
#include "sound/kit/Pitch.h"

namespace sound {

namespace {

constexpr float kLeapAt = 0.065f;

Bell Chime(float timeConstant) {
    // The 4.2 partial keeps its 0.02 s decay whatever timeConstant is, so both notes share the
    // same brief metallic edge.
    return Bell({{1, 1.0f, timeConstant}, {2, 0.3f, timeConstant / 2}, {3, 0.12f, timeConstant / 3}, {4.2f, 0.06f, 0.02f}});
}

} // namespace

Signal CoinChime::Render(float pitchScale) {
    Signal out = Chime(0.03f).Render(Pitch::Hz(Pitch::FromName("B6")) * pitchScale, kSeconds);
    // Shortened by the leap, to 0.385 s, so the ring ends where the buffer does.
    Signal ring = Chime(0.12f).Render(Pitch::Hz(Pitch::FromName("E7")) * pitchScale, kSeconds - kLeapAt);
    std::size_t at = FramesOf(kLeapAt);
    for (std::size_t i = 0; i < ring.size() && at + i < out.size(); ++i) out[at + i] += ring[i];
    return out;
}

} // namespace sound
