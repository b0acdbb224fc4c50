#pragma once
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "sound/kit/Signal.h"
#include "sound/kit/Voice.h"

namespace sound {

// A player of a song's notes that renders each distinct note once, as a tracker keeps
// its samples: a synth voice renders every (pitch, length) once and hands out the same
// copy afterwards; a drum plays its one sample for every hit. Note may be asked from
// several threads at once: each note is still rendered once, by the first to ask.
class Instrument {
public:
    static Instrument Synth(Voice voice, float stepSeconds);
    static Instrument Drum(Signal sample);

    const Signal& Note(int midi, int steps);

private:
    Instrument(std::optional<Voice> voice, float stepSeconds, Signal sample);

    std::optional<Voice> voice_;
    float stepSeconds_;
    Signal sample_;
    struct Rendered {
        std::once_flag once;
        Signal signal;
    };

    std::mutex mutex_;  // guards the map's entries, not their signals
    std::map<std::pair<int, int>, Rendered> rendered_;
};

} // namespace sound
