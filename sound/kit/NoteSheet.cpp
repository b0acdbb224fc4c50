/*
 * Cuts placed notes into pieces that lie inside the song, then mixes a span by adding the part of
 * each piece that overlaps it. Pieces refer to notes by index, so Place and Append both go through
 * IndexOf, which gives each note one slot. Render splits the song into stretches that run in
 * parallel and write separate parts of the clip, while LetGoUnneeded marks the notes a coming span
 * overlaps and drops the rest.
 */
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

std::size_t NoteSheet::IndexOf(const Note& note) {
    // A note seen before keeps its index; a new one takes the next slot, and needed_ grows with
    // notes_ so that one index fits both.
    auto [it, added] = indices_.try_emplace(&note, notes_.size());
    if (added) {
        notes_.push_back(&note);
        needed_.push_back(0);
    }
    return it->second;
}

void NoteSheet::Place(const Note& note, std::size_t startFrame, float gain, Pan pan) {
    const std::size_t index = IndexOf(note);
    std::size_t at = startFrame % frames_;
    for (std::size_t from = 0; from < note.Frames();) {
        // In a 100-frame song, a 50-frame note at 80 gives a piece of 20 frames at 80 and one of
        // 30 at 0; a note longer than the song goes round again over itself.
        const std::size_t count = std::min(note.Frames() - from, frames_ - at);
        pieces_.push_back({index, from, at, count, gain * pan.Left(), gain * pan.Right()});
        from += count;
        at = 0;
    }
}

void NoteSheet::Append(const NoteSheet& other) {
    if (other.frames_ != frames_) throw std::invalid_argument("NoteSheet: cannot append a song of another length");
    for (Piece piece : other.pieces_) {
        // The piece is a copy, so its index into the other sheet's notes can be replaced by this
        // sheet's.
        piece.note = IndexOf(*other.notes_[piece.note]);
        pieces_.push_back(piece);
    }
}

void NoteSheet::MixSpan(std::size_t from, std::size_t count, float* out) const {
    const std::size_t end = from + count;
    for (const Piece& piece : pieces_) {
        const std::size_t first = std::max(from, piece.at);
        const std::size_t last = std::min(end, piece.at + piece.count);
        if (first >= last) continue;
        // Samples() is reached only after the overlap test, so mixing does not make notes that lie
        // outside the span.
        const float* in = notes_[piece.note]->Samples() + piece.from + (first - piece.at);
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

void NoteSheet::MarkNeeded(std::size_t from, std::size_t to) const {
    for (const Piece& piece : pieces_)
        if (piece.at < to && from < piece.at + piece.count) needed_[piece.note] = 1;
}

void NoteSheet::LetGoUnneeded(std::size_t from, std::size_t count) const {
    std::fill(needed_.begin(), needed_.end(), 0);
    count = std::min(count, frames_);
    MarkNeeded(from, std::min(from + count, frames_));
    // In a 100-frame song, 30 frames from 90 mark [90, 100) above and [0, 20) here.
    if (from + count > frames_) MarkNeeded(0, from + count - frames_);
    for (std::size_t i = 0; i < notes_.size(); ++i)
        if (!needed_[i]) notes_[i]->LetGo();
}

} // namespace sound
