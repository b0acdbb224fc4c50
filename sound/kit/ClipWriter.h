#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "sound/kit/SoftClip.h"
#include "sound/kit/StereoBuffer.h"

namespace sound {

// Turns a finished mix into a clip the mixer plays as it is: soft-clipped, rounded to
// signed 16-bit, interleaved stereo at the clip sample rate. A mix holding a non-finite
// sample (a broken generator) is refused with an error naming the clip.
class ClipWriter {
public:
    static engine::AudioClip Write(std::string name, const StereoBuffer& mix, const SoftClip& clip = SoftClip());
};

} // namespace sound
