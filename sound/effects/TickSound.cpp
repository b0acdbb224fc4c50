/*
 * Sets the tick's pitch, decays and levels in a ClickShape and leaves the synthesis to Click.
 */
#include "sound/effects/TickSound.h"

#include "sound/effects/Click.h"

namespace sound {

StereoBuffer TickSound::Render() {
    // The hiss decays eight times faster than the ping, 0.002 against 0.016, so it colours only
    // the onset.
    return Click::Render({.seconds = 0.09f,
                          .startHz = 1900,
                          .endHz = 1600,
                          .pingTimeConstant = 0.016f,
                          .pingGain = 0.9f,
                          .hissTimeConstant = 0.002f,
                          .hissGain = 0.25f,
                          .hissHighPassHz = 3000});
}

} // namespace sound
