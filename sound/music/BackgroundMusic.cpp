#include "sound/music/BackgroundMusic.h"

#include "sound/music/Band.h"
#include "sound/music/Score.h"

namespace sound {

StereoBuffer BackgroundMusic::Render() {
    const std::vector<ScoreBar>& bars = Score::Bars();
    StereoBuffer song(bars.size() * kBarFrames);
    Band band(kStepFrames);
    for (std::size_t i = 0; i < bars.size(); ++i) band.PlayBar(song, i * kBarFrames, bars[i]);
    return song;
}

} // namespace sound
