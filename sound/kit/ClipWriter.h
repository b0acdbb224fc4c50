#pragma once
#include <cstddef>
#include <cstdint>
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
    // The same for `count` interleaved samples of a mix, into out (count long); `name` is
    // the clip's, for the error.
    static void WriteSpan(const std::string& name, const float* in, std::size_t count, std::int16_t* out,
                          const SoftClip& clip = SoftClip());
};

} // namespace sound
