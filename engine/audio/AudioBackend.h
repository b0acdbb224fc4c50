#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SourceLevel.h"

namespace engine {

// Names an AudioSource to the backend; 0 is never a source.
using AudioSourceId = std::uint64_t;

// What plays the sounds of the audio sources: SDL_mixer on a device, or a recorder
// headless. Chosen through Audio::UseBackend. A source has at most one main sound (played,
// paused, resumed and stopped) and any number of one-shots mixed with it, which run to
// their end. A null or empty clip plays nothing. A backend that cannot play takes every
// call quietly. Main thread only.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // The source's main sound from its start, replacing the one it had; looped or once.
    virtual void Play(AudioSourceId source, const std::shared_ptr<const AudioClip>& clip, bool loop,
                      SourceLevel level) = 0;
    virtual void Pause(AudioSourceId source) = 0;
    virtual void Resume(AudioSourceId source) = 0;
    virtual void Stop(AudioSourceId source) = 0;
    // The main sound has not ended, been stopped or been paused by its source (a pause of
    // everything does not count: the source still plays, held with all the others).
    virtual bool IsPlaying(AudioSourceId source) const = 0;
    // A sound mixed with whatever the source plays, at its volume times volumeScale.
    virtual void PlayOneShot(AudioSourceId source, const std::shared_ptr<const AudioClip>& clip, float volumeScale,
                             SourceLevel level) = 0;
    // Both apply at once to every sound of the source, playing or to come.
    virtual void SetMute(AudioSourceId source, bool muted) = 0;
    virtual void SetVolume(AudioSourceId source, float volume) = 0;
    // The source is gone or idle: every sound it plays stops and the backend forgets it.
    virtual void Release(AudioSourceId source) = 0;
    // Holds every sound where it is (the program lost the focus), or lets them all go on.
    // Sounds started while held wait with the others.
    virtual void PauseAll(bool paused) = 0;
};

} // namespace engine
