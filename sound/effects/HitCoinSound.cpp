/*
 * Mixes one untransposed CoinChime into a stereo buffer of exactly the chime's length.
 */
#include "sound/effects/HitCoinSound.h"

#include "sound/effects/CoinChime.h"

namespace sound {

StereoBuffer HitCoinSound::Render() {
    Signal chime = CoinChime::Render(1);
    StereoBuffer out(chime.size());
    out.Mix(chime, 0, 0.4f);
    return out;
}

} // namespace sound
