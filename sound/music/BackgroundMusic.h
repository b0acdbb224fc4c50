#pragma once
#include <cstddef>
#include <string>

#include "engine/audio/AudioClip.h"
#include "sound/kit/NoteSheet.h"
#include "sound/music/Band.h"
#include "sound/music/Pattern.h"

namespace sound {

// The looping background tune, about 43.5 s before it repeats. A step (a 16th note) is
// a whole number of frames, so every note falls on an exact frame and the song is an
// exact number of bars; rendered as a loop, its last frame runs straight into its first.
// TuneStream::Clip is the same song as a clip made as it plays.
class BackgroundMusic {
public:
    static constexpr std::size_t kStepFrames = 5000;  // about 132 beats a minute
    static constexpr std::size_t kBarFrames = kStepFrames * Pattern::kStepsPerBar;

    // The song's notes, played by `band` (made with kStepFrames), which keeps their sounds.
    static NoteSheet Write(Band& band);
    static engine::AudioClip Render(std::string name);
};

} // namespace sound
