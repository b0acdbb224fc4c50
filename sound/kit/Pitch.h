#pragma once
#include <string_view>

namespace sound {

// Musical pitch as MIDI note numbers (A4 = 69 = 440 Hz, equal temperament) and the
// note names the scores are written in: a letter A-G, an optional # or b, an octave 0-9
// ("C5" = 72, "F#3" = 54, "Bb4" = 70).
class Pitch {
public:
    static float Hz(int midiNote);
    // Throws std::invalid_argument naming the text if it is not a note name.
    static int FromName(std::string_view name);
};

} // namespace sound
