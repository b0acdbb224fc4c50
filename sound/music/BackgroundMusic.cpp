#include "sound/music/BackgroundMusic.h"

#include "sound/music/Score.h"

namespace sound {

NoteSheet BackgroundMusic::Write(Band& band) {
    const std::vector<ScoreBar>& bars = Score::Bars();
    NoteSheet song(bars.size() * kBarFrames);
    for (std::size_t i = 0; i < bars.size(); ++i) band.PlayBar(song, i * kBarFrames, bars[i]);
    return song;
}

engine::AudioClip BackgroundMusic::Render(std::string name) {
    Band band(kStepFrames);
    return Write(band).Render(std::move(name));
}

} // namespace sound
