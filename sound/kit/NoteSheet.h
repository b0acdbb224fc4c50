#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "sound/kit/Pan.h"
#include "sound/kit/Signal.h"

namespace sound {

// The sounds of a looping song placed on its timeline: each a signal, the frame it starts
// at and its gain on either side. A sound that runs past the song's end carries on from
// its start, so the song joins end to start exactly as the notes would have continued.
// The sheet only points at the signals: whoever made them (an Instrument) keeps them for
// as long as the sheet is used.
//
// Mixing goes stretch by stretch, so the song needs no float buffer of its own length,
// and the stretches of Render are mixed at once on the cores.
class NoteSheet {
public:
    // frames > 0 (std::invalid_argument otherwise).
    explicit NoteSheet(std::size_t frames);

    std::size_t Frames() const { return frames_; }
    // startFrame counts from the song's start and may lie past its end (it comes round).
    void Place(const Signal& signal, std::size_t startFrame, float gain, Pan pan = Pan());
    // Everything placed on `other`, a sheet of the same length (std::invalid_argument
    // otherwise), placed on this one after what it has.
    void Append(const NoteSheet& other);

    // Adds the song's frames [from, from + count) to out, interleaved left/right:
    // out[0] is frame `from`'s left. The caller keeps the span inside the song.
    void MixSpan(std::size_t from, std::size_t count, float* out) const;
    // The whole song as a clip, written as ClipWriter writes a mix.
    engine::AudioClip Render(std::string name) const;

private:
    // A stretch of one signal lying wholly inside the song.
    struct Piece {
        const Signal* signal;
        std::size_t from;   // first sample of the signal
        std::size_t at;     // the song frame it starts at
        std::size_t count;  // frames
        float left;
        float right;
    };

    std::size_t frames_;
    std::vector<Piece> pieces_;
};

} // namespace sound
