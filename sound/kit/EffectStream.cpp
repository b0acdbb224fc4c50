/*
 * Makes the samples on first need and serves copies of them from then on.
 */
#include "sound/kit/EffectStream.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace sound {

std::size_t EffectStream::Frames() const {
    Prepare();
    return samples_.size() / engine::AudioClip::kChannels;
}

void EffectStream::Prepare() const {
    // Threads that arrive during the making wait for it; if make_ throws, the next call tries
    // again.
    std::call_once(made_, [this] { samples_ = make_(); });
}

void EffectStream::Read(std::size_t from, std::size_t count, std::int16_t* out) const {
    Prepare();
    // The caller must keep from + count within Frames(), as nothing is clamped here.
    const auto first = samples_.begin() + static_cast<std::ptrdiff_t>(from * engine::AudioClip::kChannels);
    std::copy_n(first, count * engine::AudioClip::kChannels, out);
}

} // namespace sound
