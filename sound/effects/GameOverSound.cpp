/*
 * Layers a bell clang and a filtered noise strike at frame 0, then a falling square tone that
 * enters while the clang still rings.
 */
#include "sound/effects/GameOverSound.h"

#include "sound/effects/Bell.h"
#include "sound/kit/Adsr.h"
#include "sound/kit/NoiseBurst.h"
#include "sound/kit/OnePoleLowPass.h"
#include "sound/kit/Oscillator.h"
#include "sound/kit/StateVariableFilter.h"

namespace sound {

namespace {

constexpr float kSeconds = 1.1f;
constexpr float kFallAt = 0.15f;
// The tone ends at 0.15 + 0.6 + 0.3 = 1.05 s, which must stay within kSeconds.
constexpr float kFallGate = 0.6f;

Signal FallingTone() {
    Adsr envelope(0.01f, 0.1f, 0.7f, 0.3f);
    // The sweep's 0.75 s outlasts the gate, so the pitch is still falling as the release begins.
    Signal tone = Oscillator(Waveform::Square).Render(PitchSweep(660, 110, 0.75f), FramesOf(envelope.Length(kFallGate)));
    OnePoleLowPass(1800).ApplyTo(tone);
    // Applied after the filter, so the tone's edges are silent whatever the filter leaves there.
    envelope.ApplyTo(tone, kFallGate);
    return tone;
}

} // namespace

StereoBuffer GameOverSound::Render() {
    StereoBuffer out(FramesOf(kSeconds));
    Bell clang({{1, 1.0f, 0.3f}, {2.76f, 0.6f, 0.18f}, {5.4f, 0.4f, 0.1f}, {8.93f, 0.25f, 0.06f}});
    out.Mix(clang.Render(440, kSeconds), 0, 0.28f);
    Signal strike = NoiseBurst(NoiseColor::White, ExpDecay(0.0003f, 0.008f), 7).Render(0.1f);
    StateVariableFilter(3500, 1.2f).ApplyTo(strike, FilterMode::BandPass);
    out.Mix(strike, 0, 0.6f);
    out.Mix(FallingTone(), FramesOf(kFallAt), 0.3f);
    return out;
}

} // namespace sound
