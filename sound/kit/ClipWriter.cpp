#include "sound/kit/ClipWriter.h"

#include <cmath>
#include <stdexcept>

namespace sound {

engine::AudioClip ClipWriter::Write(std::string name, const StereoBuffer& mix, const SoftClip& clip) {
    const std::vector<float>& in = mix.Interleaved();
    engine::AudioClip out;
    out.samples.resize(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (!std::isfinite(in[i])) throw std::invalid_argument("ClipWriter: clip '" + name + "' holds a non-finite sample");
        out.samples[i] = static_cast<std::int16_t>(std::lrint(clip.Apply(in[i]) * 32767.0f));
    }
    out.name = std::move(name);
    return out;
}

} // namespace sound
