/*
 * Mixes two falling sine thumps, the second entering over the tail of the first.
 */
#include "sound/effects/LoseStageSound.h"

#include "sound/kit/Tone.h"

namespace sound {

namespace {

constexpr float kSeconds = 0.55f;
constexpr float kSecondAt = 0.16f;

Signal Thump(float fromHz, float toHz, float seconds) {
    return Tone(Waveform::Sine, PitchSweep(fromHz, toHz, 0.08f), ExpDecay(0.002f, 0.11f)).Render(seconds);
}

} // namespace

StereoBuffer LoseStageSound::Render() {
    StereoBuffer out(FramesOf(kSeconds));
    out.Mix(Thump(150, 95, kSeconds), 0, 0.7f);
    // Shortened by its start time, to 0.39 s, so it ends with the buffer.
    out.Mix(Thump(110, 62, kSeconds - kSecondAt), FramesOf(kSecondAt), 0.85f);
    return out;
}

} // namespace sound
