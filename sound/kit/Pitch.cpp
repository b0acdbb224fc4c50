/*
 * Turns a name into a MIDI number from the letter's semitone, the accidental and twelve per
 * octave, and a number into a frequency by its distance from A4; malformed names end in Refuse,
 * which throws.
 */
#include "sound/kit/Pitch.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace sound {

namespace {

int LetterOffset(char letter) {
    switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return -1;
    }
}

[[noreturn]] void Refuse(std::string_view name) {
    throw std::invalid_argument("Pitch: '" + std::string(name) + "' is not a note name like C5, F#3 or Bb4");
}

} // namespace

// Dividing by 12.0f keeps the fraction of an octave that integer division would drop.
float Pitch::Hz(int midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f); }

int Pitch::FromName(std::string_view name) {
    if (name.size() < 2 || name.size() > 3) Refuse(name);
    int semitone = LetterOffset(name[0]);
    if (semitone < 0) Refuse(name);
    if (name.size() == 3) {
        if (name[1] == '#') ++semitone;
        else if (name[1] == 'b') --semitone;
        else Refuse(name);
    }
    char octave = name.back();
    if (octave < '0' || octave > '9') Refuse(name);
    // The + 1 puts C0 at 12, so Bb4 is 12 * 5 + 10 = 70.
    return 12 * (octave - '0' + 1) + semitone;
}

} // namespace sound
