/*
 * Renders one fixed shape through Click.
 */
#include "sound/effects/ButtonSound.h"

#include "sound/effects/Click.h"

namespace sound {

StereoBuffer ButtonSound::Render() {
    // Click glides the pitch over a third of the length, so the fall from 1500 to 950 Hz takes
    // 0.03 s.
    return Click::Render({.seconds = 0.09f,
                          .startHz = 1500,
                          .endHz = 950,
                          .pingTimeConstant = 0.018f,
                          .pingGain = 0.45f,
                          .hissTimeConstant = 0.003f,
                          .hissGain = 0.22f,
                          .hissHighPassHz = 2000});
}

} // namespace sound
