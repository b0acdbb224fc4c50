/*
 * The lead steps down three single notes to a two-note chord, which the bass joins from below.
 */
#include "sound/effects/GameOverTuneSound.h"

#include "sound/effects/Jingle.h"

namespace sound {

StereoBuffer GameOverTuneSound::Render() {
    // The last notes start at 0.60 s, hold 0.48 s and release over 0.2 s, ending at 1.28 s, just
    // inside the buffer.
    StereoBuffer out(FramesOf(1.3f));
    Voice lead(Waveform::Triangle, Adsr(0.01f, 0.12f, 0.6f, 0.2f), 3200, 5, 0.2f);
    Jingle::MixInto(out, lead,
                    {{"G4", 0.00f, 0.16f, 0.34f, 0.2f},
                     {"Eb4", 0.20f, 0.16f, 0.34f, 0.0f},
                     {"D4", 0.40f, 0.16f, 0.34f, -0.2f},
                     {"C4", 0.60f, 0.48f, 0.38f, 0.0f},
                     {"Eb4", 0.60f, 0.48f, 0.16f, 0.3f}});
    Voice bass(Waveform::Triangle, Adsr(0.01f, 0.1f, 0.7f, 0.2f), 1500);
    Jingle::MixInto(out, bass, {{"C3", 0.60f, 0.48f, 0.4f, 0.0f}});
    return out;
}

} // namespace sound
