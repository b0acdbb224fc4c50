#pragma once
#include "sound/kit/StereoBuffer.h"

namespace sound {

// Short linear fades at both ends of a one-shot sound, so it starts and stops at silence
// whatever its sources do at the edges: no click when a clip starts or is cut off.
class EdgeFade {
public:
    EdgeFade(float fadeInSeconds, float fadeOutSeconds);

    void ApplyTo(StereoBuffer& buffer) const;

private:
    float fadeIn_;
    float fadeOut_;
};

} // namespace sound
