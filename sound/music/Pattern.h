#pragma once
#include <string_view>
#include <vector>

#include "sound/music/NoteEvent.h"

namespace sound {

// One bar of a score as text, tracker style: sixteen space-separated steps (16th
// notes), each a note name ("E5"), "x" (a drum hit), "-" (hold the previous note one more
// step) or "." (rest). Anything else, a bar of another length or a hold with nothing to
// hold is refused with std::invalid_argument quoting the bar.
class Pattern {
public:
    static constexpr int kStepsPerBar = 16;
    static constexpr int kHit = -1;

    static std::vector<NoteEvent> Parse(std::string_view bar);
};

} // namespace sound
