#include "sound/kit/NoteSheet.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/core/ParallelJobs.h"
#include "sound/kit/ClipWriter.h"

namespace sound {

namespace {

// Small enough for the cache and for the allocator to hand the same memory round again.
constexpr std::size_t kStretchFrames = 8192;

} // namespace

NoteSheet::NoteSheet(std::size_t frames) : frames_(frames) {
    if (frames == 0) throw std::invalid_argument("NoteSheet: a song needs at least one frame");
}

void NoteSheet::Place(const Signal& signal, std::size_t startFrame, float gain, Pan pan) {
    std::size_t at = startFrame % frames_;
    for (std::size_t from = 0; from < signal.size();) {
        const std::size_t count = std::min(signal.size() - from, frames_ - at);
        pieces_.push_back({&signal, from, at, count, gain * pan.Left(), gain * pan.Right()});
        from += count;
        at = 0;
    }
}

void NoteSheet::Append(const NoteSheet& other) {
    if (other.frames_ != frames_) throw std::invalid_argument("NoteSheet: cannot append a song of another length");
    pieces_.insert(pieces_.end(), other.pieces_.begin(), other.pieces_.end());
}

void NoteSheet::MixSpan(std::size_t from, std::size_t count, float* out) const {
    const std::size_t end = from + count;
    for (const Piece& piece : pieces_) {
        const std::size_t first = std::max(from, piece.at);
        const std::size_t last = std::min(end, piece.at + piece.count);
        if (first >= last) continue;
        const float* in = piece.signal->data() + piece.from + (first - piece.at);
        float* mixed = out + 2 * (first - from);
        for (std::size_t i = 0; i < last - first; ++i) {
            mixed[2 * i] += in[i] * piece.left;
            mixed[2 * i + 1] += in[i] * piece.right;
        }
    }
}

engine::AudioClip NoteSheet::Render(std::string name) const {
    engine::AudioClip clip;
    clip.samples.resize(2 * frames_);
    std::vector<std::function<void()>> stretches;
    for (std::size_t from = 0; from < frames_; from += kStretchFrames)
        stretches.push_back([this, from, &clip, &name] {
            const std::size_t count = std::min(kStretchFrames, frames_ - from);
            std::vector<float> mix(2 * count, 0.0f);
            MixSpan(from, count, mix.data());
            ClipWriter::WriteSpan(name, mix.data(), mix.size(), clip.samples.data() + 2 * from);
        });
    engine::ParallelJobs::Run(stretches);
    clip.name = std::move(name);
    return clip;
}

} // namespace sound
