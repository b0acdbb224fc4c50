/*
 * Turns a source's calls into backend calls under its own id. Setters and play calls go through
 * the member Backend(), which sets known_, while Pause, UnPause, Stop and IsPlaying do nothing as
 * long as known_ is false. Forget releases the id, both when the source goes idle and when it is
 * destroyed.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Counts up before returning, so the first id is 1 and 0 is left free.
AudioSourceId NextId() {
    static AudioSourceId next = 0;
    return ++next;
}

float AtLeastZero(float value) { return value > 0 ? value : 0.0f; }  // NaN fails the test too

} // namespace

AudioSource::AudioSource() : id_(NextId()) {}

// The copy takes a new id and starts with known_ false, so its calls cannot touch the original's
// sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable(other), id_(NextId()), clip_(other.clip_), loop_(other.loop_), muted_(other.muted_),
      volume_(other.volume_) {}

bool AudioSource::SetClip(const std::string& name) {
    clip_ = ClipLibrary::Find(name);
    if (!clip_) Log::Warning("AudioSource: no clip named '" + name + "'");
    return clip_ != nullptr;
}

void AudioSource::SetMute(bool muted) {
    muted_ = muted;
    Backend().SetMute(id_, muted_);
}

void AudioSource::SetVolume(float volume) {
    // Not a number becomes 0 before the upper limit applies; 1.5 becomes 1 and -2 becomes 0.
    volume_ = std::min(AtLeastZero(volume), 1.0f);
    Backend().SetVolume(id_, volume_);
}

// Enabled on an active object: a behaviour may play it from its own Awake or OnEnable,
// before the runtime has reached the source in the same pass.
bool AudioSource::CanSound() const {
    const bool attached = Token() != nullptr;
    if (attached && Enabled() && !Object().IsDestroyed() && Object().ActiveInHierarchy()) return true;
    Log::Warning("AudioSource" + (attached ? " on '" + Object().Name() + "'" : std::string()) +
                 ": cannot play while disabled or inactive");
    return false;
}

void AudioSource::Play() {
    if (!CanSound()) return;
    if (!clip_) {
        Stop();
        return;
    }
    // The level goes along with each play, since a copied source, or one released while idle, has
    // settings the backend does not hold.
    Backend().Play(id_, clip_, loop_, Level());
}

void AudioSource::Pause() {
    if (known_) Audio::Backend().Pause(id_);
}

void AudioSource::UnPause() {
    if (known_) Audio::Backend().Resume(id_);
}

void AudioSource::Stop() {
    if (known_) Audio::Backend().Stop(id_);
}

bool AudioSource::IsPlaying() const { return known_ && Audio::Backend().IsPlaying(id_); }

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    if (!clip || !CanSound()) return;
    Backend().PlayOneShot(id_, clip, AtLeastZero(volumeScale), Level());
}

AudioSource::~AudioSource() { Forget(); }

AudioBackend& AudioSource::Backend() {
    known_ = true;
    return Audio::Backend();
}

void AudioSource::Forget() {
    if (!known_) return;
    // Cleared so that the destructor does not release a second time after OnGoIdle.
    known_ = false;
    Audio::Backend().Release(id_);
}

void AudioSource::OnGoIdle() { Forget(); }

} // namespace engine
