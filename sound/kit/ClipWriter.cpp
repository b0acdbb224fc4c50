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
    engine::AudioClip out;
    out.samples.resize(in.size());
    WriteSpan(name, in.data(), in.size(), out.samples.data(), clip);
    out.name = std::move(name);
    return out;
}

void ClipWriter::WriteSpan(const std::string& name, const float* in, std::size_t count, std::int16_t* out,
                           const SoftClip& clip) {
    const std::uint32_t kneeBits = BitsOf(clip.Knee());
    const std::uint32_t infinityBits = 0x7f800000u;
    for (std::size_t at = 0; at < count; at += kBlock) {
        const std::size_t block = std::min(kBlock, count - at);
        const std::uint32_t peak = PeakBits(in + at, block);
        if (peak >= infinityBits)
            throw std::invalid_argument("ClipWriter: clip '" + name + "' holds a non-finite sample");
        if (peak <= kneeBits) WriteQuiet(in + at, out + at, block);
        else WriteBent(in + at, out + at, block, clip);
    }
}

} // namespace sound
