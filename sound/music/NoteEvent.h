#pragma once

namespace sound {

// A note of a bar: the step it starts on, its MIDI pitch (Pattern::kHit for a drum hit)
// and how many steps it is held.
struct NoteEvent {
    int step;
    int midi;
    int steps;
};

} // namespace sound
