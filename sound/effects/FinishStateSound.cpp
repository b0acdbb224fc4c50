/*
 * Plays a six-note jingle on a square lead and one triangle bass note under its closing chord.
 */
#include "sound/effects/FinishStateSound.h"

#include "sound/effects/Jingle.h"

namespace sound {

StereoBuffer FinishStateSound::Render() {
    // The last notes start at 0.27 s, are held 0.42 s and release over 0.12 s, ending at 0.81 s,
    // inside the buffer.
    StereoBuffer out(FramesOf(0.85f));
    Voice lead(Waveform::Square, Adsr(0.004f, 0.1f, 0.55f, 0.12f), 4500, 6, 0.25f);
    Jingle::MixInto(out, lead,
                    {{"C5", 0.00f, 0.08f, 0.32f, -0.2f},
                     {"E5", 0.09f, 0.08f, 0.32f, 0.0f},
                     {"G5", 0.18f, 0.08f, 0.32f, 0.2f},
                     {"C6", 0.27f, 0.42f, 0.34f, 0.0f},
                     {"E5", 0.27f, 0.42f, 0.16f, -0.4f},
                     {"G5", 0.27f, 0.42f, 0.16f, 0.4f}});
    Voice bass(Waveform::Triangle, Adsr(0.005f, 0.1f, 0.7f, 0.12f), 3000);
    Jingle::MixInto(out, bass, {{"C4", 0.27f, 0.42f, 0.35f, 0.0f}});
    return out;
}

} // namespace sound
