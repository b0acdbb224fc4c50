/*
 * Makes each drum by giving a tone, a noise burst or both a fast decay, with a filter over the
 * noise.
 */
#include "sound/music/DrumKit.h"

#include "sound/kit/NoiseBurst.h"
#include "sound/kit/StateVariableFilter.h"
#include "sound/kit/Tone.h"

namespace sound {

Signal DrumKit::Kick() { return Tone(Waveform::Sine, PitchSweep(150, 48, 0.08f), ExpDecay(0.002f, 0.11f)).Render(0.35f); }

Signal DrumKit::Snare() {
    Signal snare = Tone(Waveform::Triangle, PitchSweep(240, 180, 0.05f), ExpDecay(0.001f, 0.05f)).Render(0.25f);
    Signal rattle = NoiseBurst(NoiseColor::White, ExpDecay(0.001f, 0.06f), 3).Render(0.25f);
    StateVariableFilter(2500, 0.7f).ApplyTo(rattle, FilterMode::BandPass);
    // Both layers are rendered for 0.25 s; the loop takes its length from the snare alone, so the
    // rattle must not be made shorter.
    for (std::size_t i = 0; i < snare.size(); ++i) snare[i] = 0.6f * snare[i] + 0.9f * rattle[i];
    return snare;
}

Signal DrumKit::Hat() {
    Signal hat = NoiseBurst(NoiseColor::White, ExpDecay(0.0005f, 0.015f), 9).Render(0.08f);
    StateVariableFilter(7000, 0.7f).ApplyTo(hat, FilterMode::HighPass);
    return hat;
}

} // namespace sound
