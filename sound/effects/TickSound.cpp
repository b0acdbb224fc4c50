/*
 * Renders one fixed shape through Click.
 */
#include "sound/effects/TickSound.h"

#include "sound/effects/Click.h"

namespace sound {

StereoBuffer TickSound::Render() {
    // With a third of 0.05 s for the glide, the pitch falls from 2600 to 2200 Hz in about 0.017 s.
    return Click::Render({.seconds = 0.05f,
                          .startHz = 2600,
                          .endHz = 2200,
                          .pingTimeConstant = 0.006f,
                          .pingGain = 0.25f,
                          .hissTimeConstant = 0.0015f,
                          .hissGain = 0.08f,
                          .hissHighPassHz = 3000});
}

} // namespace sound
