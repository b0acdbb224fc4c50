#include "sound/music/BackgroundMusic.h"

#include <functional>
#include <vector>

#include "engine/core/ParallelJobs.h"
#include "sound/music/Score.h"

namespace sound {

// The bars are played at once on the cores, each onto a sheet of its own, and the sheets
// are joined in the score's order, so the song is the one the bars make played in turn.
NoteSheet BackgroundMusic::Write(Band& band) {
    const std::vector<ScoreBar>& bars = Score::Bars();
    const std::size_t frames = bars.size() * kBarFrames;
    std::vector<std::function<NoteSheet()>> players;
    for (std::size_t i = 0; i < bars.size(); ++i)
        players.push_back([&band, &bars, frames, i] {
            NoteSheet bar(frames);
            band.PlayBar(bar, i * kBarFrames, bars[i]);
            return bar;
        });
    NoteSheet song(frames);
    for (const NoteSheet& bar : engine::ParallelJobs::Collect(players)) song.Append(bar);
    return song;
}

engine::AudioClip BackgroundMusic::Render(std::string name) {
    Band band(kStepFrames);
    return Write(band).Render(std::move(name));
}

} // namespace sound
