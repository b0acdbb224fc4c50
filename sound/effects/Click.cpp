/*
 * Builds a click in two layers, a falling sine and high-passed noise, both starting at frame 0.
 */
#include "sound/effects/Click.h"

#include "sound/kit/NoiseBurst.h"
#include "sound/kit/OnePoleHighPass.h"
#include "sound/kit/Tone.h"

namespace sound {

StereoBuffer Click::Render(const ClickShape& shape) {
    StereoBuffer out(FramesOf(shape.seconds));
    Tone ping(Waveform::Sine, PitchSweep(shape.startHz, shape.endHz, shape.seconds / 3),
              ExpDecay(0.0008f, shape.pingTimeConstant));
    out.Mix(ping.Render(shape.seconds), 0, shape.pingGain);
    Signal hiss = NoiseBurst(NoiseColor::White, ExpDecay(0.0004f, shape.hissTimeConstant), 11).Render(shape.seconds);
    // Filtered before it is mixed, so only the hiss loses its lows and the ping keeps its body.
    OnePoleHighPass(shape.hissHighPassHz).ApplyTo(hiss);
    out.Mix(hiss, 0, shape.hissGain);
    return out;
}

} // namespace sound
