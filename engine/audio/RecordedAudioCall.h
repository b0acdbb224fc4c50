#pragma once
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

// One call a RecordingAudioBackend heard. Text() reads like
// "source 3: play 'background' looped", "source 3: one-shot 'hitCoin' at 0.5",
// "source 3: mute on", "all: pause".
struct RecordedAudioCall {
    enum class Kind { Play, Pause, Resume, Stop, OneShot, Mute, Volume, Release, PauseAll };

    Kind kind;
    AudioSourceId source = 0;  // 0 for PauseAll
    std::string clip{};        // Play and OneShot
    bool on = false;           // Play: looped; Mute: muted; PauseAll: paused
    float value = 0;           // OneShot: the volume scale; Volume: the volume

    std::string Text() const;
};

} // namespace engine
