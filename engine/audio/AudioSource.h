#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Component.h"

namespace engine {

// Plays sounds on a scene object through the chosen backend (see Audio): one main sound,
// the clip (looped or once; Play starts it from the beginning, Pause and UnPause hold and
// release it, Stop ends it), and one-shots that mix with it and run to their end, whatever
// the main sound does. Volume and mute apply to both, at once (they reach the backend when
// set, before anything plays too). Clip and loop changes take effect at the next Play.
//
// A source sounds only while enabled on an active object: playing one that is not is
// refused with a warning, and when it stops being so (disabled, deactivated or destroyed)
// every sound it plays stops. A copy from a template copies the settings
// (clip, loop, mute, volume) and plays nothing.
class AudioSource : public Cloneable<AudioSource, Component> {
public:
    AudioSource();
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    AudioSourceId Id() const { return id_; }

    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    // The clip of that name in the ClipLibrary; an unknown name leaves no clip, says so
    // in the log and answers false.
    bool SetClip(const std::string& name);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Mute() const { return muted_; }
    void SetMute(bool muted);
    float Volume() const { return volume_; }
    // Kept within 0..1; not a number counts as 0.
    void SetVolume(float volume);

    // Starts the clip from its beginning; with no clip the source plays nothing (its
    // main sound stops).
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    // The main sound is playing: started, not paused, stopped or over.
    bool IsPlaying() const;
    // Plays a clip once over whatever the source plays, at its volume times volumeScale
    // (at least 0; not a number counts as 0). A null clip is silent.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1);

protected:
    void OnGoIdle() override;

private:
    bool CanSound() const;
    SourceLevel Level() const { return {volume_, muted_}; }
    // The backend, which from now on knows this source.
    AudioBackend& Backend();
    // Stops everything the source plays and lets the backend forget it.
    void Forget();

    AudioSourceId id_;
    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    bool muted_ = false;
    float volume_ = 1;
    bool known_ = false;  // the backend has heard of it since it last went idle
};

} // namespace engine
