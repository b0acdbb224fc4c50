#pragma once
#include <cstddef>
#include <vector>

#include "sound/kit/Pan.h"
#include "sound/kit/NoteSheet.h"
#include "sound/music/Instrument.h"
#include "sound/music/Pattern.h"
#include "sound/music/ScoreBar.h"

namespace sound {

// The players of the background tune: lead, bass, chord stabs, arpeggio and drums. Each
// bar's notes are placed on the song's sheet, which loops, so notes ringing past the
// song's end sound on at its start and the loop joins without a seam. The notes' sounds
// are the band's: it must outlive the sheet's use.
class Band {
public:
    explicit Band(std::size_t stepFrames);

    void PlayBar(NoteSheet& song, std::size_t barStart, const ScoreBar& bar);

private:
    void Play(NoteSheet& song, std::size_t barStart, Instrument& instrument, const std::vector<NoteEvent>& events,
              float gain, Pan pan);
    void PlayDrums(NoteSheet& song, std::size_t barStart, Groove groove);

    std::size_t stepFrames_;
    Instrument lead_;
    Instrument bass_;
    Instrument stab_;
    Instrument arpeggio_;
    Instrument kick_;
    Instrument snare_;
    Instrument hat_;
};

} // namespace sound
