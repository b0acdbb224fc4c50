#pragma once
#include <string_view>

namespace sound {

// One note of a jingle: its name ("C5"), when it starts, how long it is held, its
// loudness and its place between the speakers.
struct JingleNote {
    std::string_view name;
    float start;
    float gate;
    float gain;
    float pan;
};

} // namespace sound
