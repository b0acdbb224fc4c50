/*
 * Lays a run of overlapping bell notes over swelling high-passed noise and ends on a bell chord.
 * The timing all follows from kSpacing and the length of kRise, which together place the chord.
 */
#include "sound/effects/UnlockSound.h"

#include <array>
#include <string_view>

#include "sound/effects/Bell.h"
#include "sound/kit/Adsr.h"
#include "sound/kit/Noise.h"
#include "sound/kit/OnePoleHighPass.h"
#include "sound/kit/Pitch.h"

namespace sound {

namespace {

constexpr float kSeconds = 1.2f;
constexpr float kSpacing = 0.06f;
constexpr std::array<std::string_view, 8> kRise{"C6", "E6", "G6", "B6", "D7", "E7", "G7", "C8"};
constexpr std::array<std::string_view, 3> kLanding{"C7", "E7", "G7"};
// One spacing after the last rising note: 0.06 * 8 = 0.48 s, where that note starts at 0.42 s.
// Adding notes to kRise moves the landing later and shortens the chord.
constexpr float kLandAt = kSpacing * kRise.size();

Signal Shimmer() {
    Adsr swell(0.3f, 0.2f, 0.3f, 0.4f);
    // The swell lasts 0.6 + 0.4 = 1.0 s, so it fades out before the buffer ends.
    Signal air = Noise(31).Render(NoiseColor::White, FramesOf(swell.Length(0.6f)));
    OnePoleHighPass(6000).ApplyTo(air);
    swell.ApplyTo(air, 0.6f);
    return air;
}

float Hz(std::string_view name) { return Pitch::Hz(Pitch::FromName(name)); }

} // namespace

StereoBuffer UnlockSound::Render() {
    StereoBuffer out(FramesOf(kSeconds));
    Bell sparkle({{1, 1.0f, 0.15f}, {2, 0.3f, 0.07f}, {3, 0.1f, 0.04f}});
    for (std::size_t i = 0; i < kRise.size(); ++i) {
        // Spreads the notes evenly from -0.6 for the first to 0.6 for the last.
        float pan = -0.6f + 1.2f * static_cast<float>(i) / (kRise.size() - 1);
        out.Mix(sparkle.Render(Hz(kRise[i]), 0.4f), FramesOf(kSpacing * i), 0.2f, Pan(pan));
    }
    Bell glow({{1, 1.0f, 0.3f}, {2, 0.2f, 0.12f}});
    // The chord gets the time left after kLandAt, 0.72 s, and its notes sit at -0.4, 0 and 0.4.
    for (std::size_t i = 0; i < kLanding.size(); ++i)
        out.Mix(glow.Render(Hz(kLanding[i]), kSeconds - kLandAt), FramesOf(kLandAt), 0.16f, Pan(-0.4f + 0.4f * i));
    out.Mix(Shimmer(), 0, 0.12f);
    return out;
}

} // namespace sound
