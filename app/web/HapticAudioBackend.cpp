/*
 * Wraps another audio backend: Play and PlayOneShot both go through Touch, which compares the
 * clip's name with two known sounds and vibrates before the call is passed on. SetMute keeps its
 * own set of muted sources, because Touch has to refuse those as well as a start whose level is
 * muted, and Release clears a source's entry.
 */
#include "app/web/HapticAudioBackend.h"

#include <emscripten/emscripten.h>

#include "sound/SoundNames.h"

namespace {

constexpr int kTickMs = 12;
constexpr int kBuzzMs = 70;

// Vibration runs only after the player has touched the page, as the browser allows.
EM_JS(void, rimshot_vibrate, (int ms), {
    if (navigator.vibrate && (!navigator.userActivation || navigator.userActivation.hasBeenActive)) navigator.vibrate(ms);
});

} // namespace

void HapticAudioBackend::Touch(engine::AudioSourceId source, const std::shared_ptr<const engine::AudioClip>& clip,
                               engine::SourceLevel level) const {
    // A null clip stops here because its name is read below; the caller still forwards the sound.
    if (!clip || level.muted || muted_.count(source)) return;
    if (clip->name == sound::names::kHitTarget) rimshot_vibrate(kTickMs);
    else if (clip->name == sound::names::kLoseStage) rimshot_vibrate(kBuzzMs);
}

void HapticAudioBackend::Play(engine::AudioSourceId source, const std::shared_ptr<const engine::AudioClip>& clip,
                              bool loop, engine::SourceLevel level) {
    Touch(source, clip, level);
    sounds_->Play(source, clip, loop, level);
}

void HapticAudioBackend::PlayOneShot(engine::AudioSourceId source, const std::shared_ptr<const engine::AudioClip>& clip,
                                     float volumeScale, engine::SourceLevel level) {
    Touch(source, clip, level);
    sounds_->PlayOneShot(source, clip, volumeScale, level);
}

void HapticAudioBackend::SetMute(engine::AudioSourceId source, bool muted) {
    if (muted) muted_.insert(source);
    else muted_.erase(source);
    sounds_->SetMute(source, muted);
}

void HapticAudioBackend::Release(engine::AudioSourceId source) {
    // Were the id left in the set, a later source given the same id would start without vibration.
    muted_.erase(source);
    sounds_->Release(source);
}
