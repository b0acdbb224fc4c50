/*
 * Sums three layers that all start at frame 0: a sine dropping in pitch, a short bell and
 * band-passed noise.
 */
#include "sound/effects/HitTargetSound.h"

#include "sound/effects/Bell.h"
#include "sound/kit/NoiseBurst.h"
#include "sound/kit/StateVariableFilter.h"
#include "sound/kit/Tone.h"

namespace sound {

namespace {

constexpr float kSeconds = 0.3f;

} // namespace

StereoBuffer HitTargetSound::Render() {
    StereoBuffer out(FramesOf(kSeconds));
    Tone thunk(Waveform::Sine, PitchSweep(190, 85, 0.06f), ExpDecay(0.001f, 0.045f));
    out.Mix(thunk.Render(kSeconds), 0, 0.8f);
    // The ratios are not whole numbers, so the partials, near 380, 600 and 916 Hz, knock instead
    // of ringing as a note.
    Bell wood({{1, 1.0f, 0.05f}, {1.58f, 0.6f, 0.035f}, {2.41f, 0.4f, 0.025f}});
    out.Mix(wood.Render(380, kSeconds), 0, 0.3f);
    Signal crack = NoiseBurst(NoiseColor::White, ExpDecay(0.0003f, 0.006f), 5).Render(kSeconds);
    StateVariableFilter(2200, 0.9f).ApplyTo(crack, FilterMode::BandPass);
    out.Mix(crack, 0, 0.8f);
    return out;
}

} // namespace sound
