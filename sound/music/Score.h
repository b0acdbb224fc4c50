#pragma once
#include <vector>

#include "sound/music/ScoreBar.h"

namespace sound {

// The background tune, bar by bar: a theme, a livelier variation, a breakdown and the
// theme's return, whose last bar leads back into the first.
class Score {
public:
    static const std::vector<ScoreBar>& Bars();
};

} // namespace sound
