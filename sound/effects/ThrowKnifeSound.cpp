/*
 * Runs white noise through a band-pass whose cutoff climbs on each sample, then shapes it with a
 * swell.
 */
#include "sound/effects/ThrowKnifeSound.h"

#include "sound/kit/Adsr.h"
#include "sound/kit/Noise.h"
#include "sound/kit/PitchSweep.h"
#include "sound/kit/StateVariableFilter.h"

namespace sound {

namespace {

constexpr float kGate = 0.17f;
// Attack and decay together fill the 0.17 s gate, so the level reaches sustain just as the release
// begins.
const Adsr kSwell(0.07f, 0.1f, 0.25f, 0.07f);

} // namespace

StereoBuffer ThrowKnifeSound::Render() {
    Signal air = Noise(23).Render(NoiseColor::White, FramesOf(kSwell.Length(kGate)));
    PitchSweep band(700, 4200, kSwell.Length(kGate));
    StateVariableFilter filter(band.StartHz(), 1.3f);
    float cutoff = band.StartHz();
    for (float& sample : air) {
        filter.SetCutoff(cutoff);
        sample = filter.Process(sample, FilterMode::BandPass);
        // One multiplication per frame carries the glide, so the cutoff must advance exactly once
        // per sample.
        cutoff *= band.RatioPerFrame();
    }
    kSwell.ApplyTo(air, kGate);
    StereoBuffer out(air.size());
    out.Mix(air, 0, 0.9f);
    return out;
}

} // namespace sound
