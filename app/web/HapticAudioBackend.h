#pragma once
#include <memory>
#include <set>

#include "engine/audio/AudioBackend.h"

// The page's audio, with a touch of the phone's vibration where the browser offers it
// (navigator.vibrate): a light tick as a knife sticks (the hit sound) and a stronger buzz on a
// failure (the lost stage's cue). Only when that sound is heard: a muted source, the sound
// switched off, makes none. Every call goes on to the backend that plays the sounds.
class HapticAudioBackend final : public engine::AudioBackend {
public:
    explicit HapticAudioBackend(std::unique_ptr<engine::AudioBackend> sounds) : sounds_(std::move(sounds)) {}

    void Play(engine::AudioSourceId source, const std::shared_ptr<const engine::AudioClip>& clip, bool loop,
              engine::SourceLevel level) override;
    void Pause(engine::AudioSourceId source) override { sounds_->Pause(source); }
    void Resume(engine::AudioSourceId source) override { sounds_->Resume(source); }
    void Stop(engine::AudioSourceId source) override { sounds_->Stop(source); }
    bool IsPlaying(engine::AudioSourceId source) const override { return sounds_->IsPlaying(source); }
    void PlayOneShot(engine::AudioSourceId source, const std::shared_ptr<const engine::AudioClip>& clip, float volumeScale,
                     engine::SourceLevel level) override;
    void SetMute(engine::AudioSourceId source, bool muted) override;
    void SetVolume(engine::AudioSourceId source, float volume) override { sounds_->SetVolume(source, volume); }
    void Release(engine::AudioSourceId source) override;
    void PauseAll(bool paused) override { sounds_->PauseAll(paused); }

private:
    void Touch(engine::AudioSourceId source, const std::shared_ptr<const engine::AudioClip>& clip,
               engine::SourceLevel level) const;

    std::unique_ptr<engine::AudioBackend> sounds_;
    std::set<engine::AudioSourceId> muted_;
};
