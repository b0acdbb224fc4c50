/*
 * Overlaps transposed coin chimes at even steps, alternating left and right.
 */
#include "sound/effects/RewardedSound.h"

#include <cmath>

#include "sound/effects/CoinChime.h"

namespace sound {

namespace {

constexpr int kCoins = 6;
constexpr float kSpacing = 0.08f;

} // namespace

StereoBuffer RewardedSound::Render() {
    // Room for the last chime to ring out: 5 * 0.08 + 0.45 = 0.85 s.
    StereoBuffer out(FramesOf((kCoins - 1) * kSpacing + CoinChime::kSeconds));
    for (int coin = 0; coin < kCoins; ++coin) {
        // Whole-tone steps: the sixth coin is 10 semitones up, a ratio of about 1.78.
        float semitonesUp = 2.0f * coin;
        float pan = coin % 2 == 0 ? -0.45f : 0.45f;
        out.Mix(CoinChime::Render(std::pow(2.0f, semitonesUp / 12)), FramesOf(coin * kSpacing), 0.3f, Pan(pan));
    }
    return out;
}

} // namespace sound
