#include "sound/effects/BossExplodeSound.h"

#include <algorithm>

#include "sound/effects/Jingle.h"
#include "sound/kit/NoiseBurst.h"
#include "sound/kit/OnePoleLowPass.h"
#include "sound/kit/Tone.h"

namespace sound {

namespace {

constexpr float kSeconds = 1.5f;

// Noise whose brightness falls from a sharp burst to a dull rumble as the debris settles.
// The cutoff moves every few milliseconds, far faster than the ear follows.
Signal Crash(std::uint32_t seed) {
    constexpr std::size_t kGlideFrames = 32;
    Signal crash = NoiseBurst(NoiseColor::Pink, ExpDecay(0.002f, 0.35f), seed).Render(kSeconds);
    PitchSweep darkening(9000, 400, 0.9f);
    OnePoleLowPass filter(darkening.StartHz());
    for (std::size_t at = 0; at < crash.size(); at += kGlideFrames) {
        filter.SetCutoff(darkening.At(static_cast<float>(at) / kSampleRate));
        filter.ApplyTo(crash.data() + at, std::min(kGlideFrames, crash.size() - at));
    }
    return crash;
}

} // namespace

StereoBuffer BossExplodeSound::Render() {
    StereoBuffer out(FramesOf(kSeconds));
    Tone boom(Waveform::Sine, PitchSweep(120, 35, 0.5f), ExpDecay(0.003f, 0.3f));
    out.Mix(boom.Render(kSeconds), 0, 0.7f);
    out.Mix(Crash(101), 0, 0.4f, Pan(-0.8f));  // two different crashes make it wide
    out.Mix(Crash(202), 0, 0.4f, Pan(0.8f));
    Voice brass(Waveform::Saw, Adsr(0.015f, 0.15f, 0.7f, 0.25f), 3200, 8);
    Jingle::MixInto(out, brass,
                    {{"G4", 0.35f, 0.10f, 0.28f, -0.2f},
                     {"C5", 0.47f, 0.10f, 0.28f, 0.0f},
                     {"E5", 0.59f, 0.10f, 0.28f, 0.2f},
                     {"G5", 0.71f, 0.45f, 0.30f, 0.0f},
                     {"C5", 0.71f, 0.45f, 0.16f, -0.5f},
                     {"E5", 0.71f, 0.45f, 0.16f, 0.5f}});
    return out;
}

} // namespace sound
