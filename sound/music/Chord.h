#pragma once
#include <array>

namespace sound {

// A chord as the band plays it: the bass's root (MIDI) and three close-voiced tones.
struct Chord {
    int bass;
    std::array<int, 3> tones;
};

} // namespace sound
