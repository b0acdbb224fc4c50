#include "sound/kit/ClipWriter.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace sound {

namespace {

// The music is millions of samples, so the writer works in blocks: a block that stays
// below the soft clip's knee (nearly all of them) is only scaled and rounded, in a loop
// the compiler vectorises; only loud blocks go through the clip's curve.
constexpr std::size_t kBlock = 1024;
constexpr float kFullScale = 32767.0f;

// The largest magnitude in a block as the bits of a float: for non-negative floats the
// bit patterns order like the values, and infinities and NaNs lie above every finite one.
std::uint32_t PeakBits(const float* in, std::size_t count) {
    std::uint32_t peak = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t bits;
        std::memcpy(&bits, in + i, sizeof bits);
        peak = std::max(peak, bits & 0x7fffffffu);
    }
    return peak;
}

std::uint32_t BitsOf(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::int16_t Rounded(float sample) {
    float scaled = sample * kFullScale;
    return static_cast<std::int16_t>(scaled + (scaled >= 0 ? 0.5f : -0.5f));
}

void WriteQuiet(const float* in, std::int16_t* out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) out[i] = Rounded(in[i]);
}

void WriteBent(const float* in, std::int16_t* out, std::size_t count, const SoftClip& clip) {
    for (std::size_t i = 0; i < count; ++i) out[i] = Rounded(clip.Apply(in[i]));
}

} // namespace

engine::AudioClip ClipWriter::Write(std::string name, const StereoBuffer& mix, const SoftClip& clip) {
    const std::vector<float>& in = mix.Interleaved();
    const std::uint32_t kneeBits = BitsOf(clip.Knee());
    const std::uint32_t infinityBits = 0x7f800000u;
    engine::AudioClip out;
    out.samples.resize(in.size());
    for (std::size_t at = 0; at < in.size(); at += kBlock) {
        std::size_t count = std::min(kBlock, in.size() - at);
        std::uint32_t peak = PeakBits(in.data() + at, count);
        if (peak >= infinityBits)
            throw std::invalid_argument("ClipWriter: clip '" + name + "' holds a non-finite sample");
        if (peak <= kneeBits) WriteQuiet(in.data() + at, out.samples.data() + at, count);
        else WriteBent(in.data() + at, out.samples.data() + at, count, clip);
    }
    out.name = std::move(name);
    return out;
}

} // namespace sound
