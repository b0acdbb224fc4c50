#pragma once
#include "engine/core/Sequence.h"

namespace engine {
class Behaviour;
}

// The background music started or stopped a moment after it is asked for, through the sound
// manager's `background` sound. The wait runs on the behaviour given, so a cue ends with its
// object; with no sound manager, or no clip for `background`, the cue does nothing.
class MusicCue {
public:
    // Plays the music from its beginning, looping, after `delay` seconds.
    static void Start(engine::Behaviour& owner, float delay);
    // Stops the music (not a pause: the next start plays it from its beginning) after `delay`.
    static void Stop(engine::Behaviour& owner, float delay);

private:
    static engine::Sequence PlayBackgroundMusic(float delay);
    static engine::Sequence PauseBackgroundMusic(float delay);
};
