#pragma once
#include <cstddef>
#include <string>
#include <map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "sound/kit/Note.h"
#include "sound/kit/Pan.h"

namespace sound {

// The sounds of a looping song placed on its timeline: each a note, the frame it starts
// at and its gain on either side. A sound that runs past the song's end carries on from
// its start, so the song joins end to start exactly as the notes would have continued.
// The sheet only points at the notes: whoever made them (an Instrument) keeps them for
// as long as the sheet is used. Mixing makes the notes it meets; a player that goes
// through the song in order lets go of the ones it will not need soon (LetGoUnneeded).
//
// Mixing goes stretch by stretch, so the song needs no float buffer of its own length,
// and the stretches of Render are mixed at once on the cores.
class NoteSheet {
public:
    // frames > 0 (std::invalid_argument otherwise).
    explicit NoteSheet(std::size_t frames);

    std::size_t Frames() const { return frames_; }
    // startFrame counts from the song's start and may lie past its end (it comes round).
    void Place(const Note& note, std::size_t startFrame, float gain, Pan pan = Pan());
    // Everything placed on `other`, a sheet of the same length (std::invalid_argument
    // otherwise), placed on this one after what it has.
    void Append(const NoteSheet& other);

    // Adds the song's frames [from, from + count) to out, interleaved left/right:
    // out[0] is frame `from`'s left. The caller keeps the span inside the song.
    void MixSpan(std::size_t from, std::size_t count, float* out) const;
    // The whole song as a clip, written as ClipWriter writes a mix.
    engine::AudioClip Render(std::string name) const;
    // Lets go of every made note that no placed sound plays in frames [from, from + count)
    // (from inside the song; the span comes round its end). Not while another thread mixes.
    void LetGoUnneeded(std::size_t from, std::size_t count) const;

private:
    // A stretch of one note lying wholly inside the song.
    struct Piece {
        std::size_t note;   // in notes_
        std::size_t from;   // first sample of the note
        std::size_t at;     // the song frame it starts at
        std::size_t count;  // frames
        float left;
        float right;
    };

    std::size_t IndexOf(const Note& note);
    // Marks in needed the notes of the pieces that overlap frames [from, to) of the song.
    void MarkNeeded(std::size_t from, std::size_t to) const;

    std::size_t frames_;
    std::vector<Piece> pieces_;
    std::vector<const Note*> notes_;  // each once
    std::map<const Note*, std::size_t> indices_;
    mutable std::vector<char> needed_;  // by note, for LetGoUnneeded
};

} // namespace sound
