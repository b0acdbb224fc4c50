#pragma once
#include <string_view>

#include "sound/music/Chord.h"
#include "sound/music/Groove.h"

namespace sound {

// One bar of the tune: its chord, the lead's line (a Pattern bar), the groove, and
// whether the sparkling arpeggio plays over it.
struct ScoreBar {
    Chord chord;
    std::string_view lead;
    Groove groove;
    bool sparkle;
};

} // namespace sound
