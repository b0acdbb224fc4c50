#pragma once
#include <cstddef>
#include <vector>

#include "sound/kit/Pan.h"
#include "sound/kit/Signal.h"

namespace sound {

// A fixed-length stereo mix bus: interleaved left/right floats, silent at first.
// Mix drops whatever runs past the end.
class StereoBuffer {
public:
    explicit StereoBuffer(std::size_t frames);

    std::size_t Frames() const { return samples_.size() / 2; }
    float Left(std::size_t frame) const { return samples_[2 * frame]; }
    float Right(std::size_t frame) const { return samples_[2 * frame + 1]; }
    const std::vector<float>& Interleaved() const { return samples_; }
    std::vector<float>& Interleaved() { return samples_; }

    void Mix(const Signal& signal, std::size_t startFrame, float gain, Pan pan = Pan());

private:
    // Adds signal[from, from + count) at frame `at`; the caller keeps it inside the buffer.
    void AddSpan(const Signal& signal, std::size_t from, std::size_t count, std::size_t at, float left, float right);

    std::vector<float> samples_;
};

} // namespace sound
