#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/RecordedAudioCall.h"

namespace engine {

// The headless backend: silent, it records every call in order for tests to read, and
// plays the main sounds out on a clock (by default the current runtime's unscaled time,
// the virtual one headless), so IsPlaying turns false when a clip played once is over.
// Pauses, of one source or of everything, hold a sound's place. The record keeps the
// latest calls up to a bound, so a long run does not grow without end.
class RecordingAudioBackend : public AudioBackend {
public:
    using Clock = std::function<double()>;
    static constexpr std::size_t kMaxCalls = 8192;

    RecordingAudioBackend();
    explicit RecordingAudioBackend(Clock clock);

    void Play(AudioSourceId source, const std::shared_ptr<const AudioClip>& clip, bool loop,
              SourceLevel level) override;
    void Pause(AudioSourceId source) override;
    void Resume(AudioSourceId source) override;
    void Stop(AudioSourceId source) override;
    bool IsPlaying(AudioSourceId source) const override;
    void PlayOneShot(AudioSourceId source, const std::shared_ptr<const AudioClip>& clip, float volumeScale,
                     SourceLevel level) override;
    void SetMute(AudioSourceId source, bool muted) override;
    void SetVolume(AudioSourceId source, float volume) override;
    void Release(AudioSourceId source) override;
    void PauseAll(bool paused) override;

    const std::vector<RecordedAudioCall>& Calls() const { return calls_; }
    // The calls as text, one a line (see RecordedAudioCall::Text).
    std::vector<std::string> Lines() const;
    void Clear() { calls_.clear(); }

private:
    struct MainSound {
        float length;
        bool loop;
        bool paused = false;
        double played = 0;        // seconds played before `since`
        double since = 0;         // when it last went on playing
    };

    void Record(RecordedAudioCall call);
    bool Running(const MainSound& sound) const { return !sound.paused && !allPaused_; }
    // Folds the time played so far into `played`; call before the sound's running changes.
    void Settle(MainSound& sound);

    Clock clock_;
    std::vector<RecordedAudioCall> calls_;
    std::map<AudioSourceId, MainSound> main_;
    bool allPaused_ = false;
};

} // namespace engine
