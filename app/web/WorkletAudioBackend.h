#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

// The page's sound mixed on the browser's audio thread (web/mixer-worklet.js through
// window.rimshotMixer, web/mixer.js), so that a busy main thread neither breaks it up nor
// delays a tap's sound. Each clip's samples go to the worklet once, the first time it is
// played; a streamed clip (the tune) is made here a part at a time, well ahead of the
// worklet, and a short one whole. Whether a main sound plays is the page's answer.
class WorkletAudioBackend final : public engine::AudioBackend {
public:
    // The page's mixer has started its worklet.
    static bool Available();

    void Play(engine::AudioSourceId source, const std::shared_ptr<const engine::AudioClip>& clip, bool loop,
              engine::SourceLevel level) override;
    void Pause(engine::AudioSourceId source) override;
    void Resume(engine::AudioSourceId source) override;
    void Stop(engine::AudioSourceId source) override;
    bool IsPlaying(engine::AudioSourceId source) const override;
    void PlayOneShot(engine::AudioSourceId source, const std::shared_ptr<const engine::AudioClip>& clip, float volumeScale,
                     engine::SourceLevel level) override;
    void SetMute(engine::AudioSourceId source, bool muted) override;
    void SetVolume(engine::AudioSourceId source, float volume) override;
    void Release(engine::AudioSourceId source) override;
    void PauseAll(bool paused) override;

    // Sends the next part of every clip still being made; once a frame.
    void AfterFrame();

private:
    struct Making {
        std::shared_ptr<const engine::AudioClip> clip;
        int id;
        std::size_t sent;
    };

    // The clip's id in the worklet, its samples sent (or begun); 0 for a clip with nothing to play.
    int Send(const std::shared_ptr<const engine::AudioClip>& clip);
    void SendPart(Making& making, std::size_t frames);

    // Each clip sent, by its address, with its id; holding it keeps what the ids name alive.
    std::map<std::shared_ptr<const engine::AudioClip>, int> ids_;
    std::vector<Making> making_;
    std::vector<std::int16_t> part_;
    int next_ = 1;
};
