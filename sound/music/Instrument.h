#pragma once
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "sound/kit/Note.h"
#include "sound/kit/Signal.h"
#include "sound/kit/Voice.h"

namespace sound {

// A player of a song's notes, as a tracker keeps its samples: a synth voice has one Note
// for every (pitch, length), made when the song first mixes it (and again after it was let
// go); a drum plays its one sample, held, for every hit. Sound may be asked from several
// threads at once.
class Instrument {
public:
    static Instrument Synth(Voice voice, float stepSeconds);
    static Instrument Drum(Signal sample);

    const Note& Sound(int midi, int steps);

private:
    Instrument(std::optional<Voice> voice, float stepSeconds, Signal sample);

    std::optional<Voice> voice_;
    float stepSeconds_;
    Note sample_;

    std::mutex mutex_;  // guards the map
    std::map<std::pair<int, int>, Note> notes_;
};

} // namespace sound
