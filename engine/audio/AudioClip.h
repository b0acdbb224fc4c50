#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/ClipStream.h"

namespace engine {

// A sound made in memory: interleaved signed 16-bit stereo samples at 44,100 Hz, the
// format the mixer is opened with, so a clip plays without conversion. A long one may be a
// stream instead, made as it plays, with no samples held.
struct AudioClip {
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    std::string name;
    std::vector<std::int16_t> samples;  // frames * kChannels
    std::shared_ptr<const ClipStream> stream;

    std::size_t Frames() const { return stream ? stream->Frames() : samples.size() / kChannels; }
    float LengthSeconds() const { return static_cast<float>(Frames()) / kSampleRate; }
};

} // namespace engine
