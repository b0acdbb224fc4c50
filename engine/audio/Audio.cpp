/*
 * Keeps the one backend and the pause flag in the EngineContext, and makes a backend at first use.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/EngineContext.h"

namespace engine {

std::unique_ptr<AudioBackend>& Audio::Current() { return EngineContext::Get().audio; }

void Audio::UseBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<RecordingAudioBackend>();
    // A pause in force is passed on here because PauseAll ignores a repeated value and would not
    // tell the new backend later.
    if (EngineContext::Get().audioPaused) backend->PauseAll(true);
    Current() = std::move(backend);
}

AudioBackend& Audio::Backend() {
    if (!Current()) UseBackend(nullptr);
    return *Current();
}

void Audio::PauseAll(bool paused) {
    if (paused == EngineContext::Get().audioPaused) return;
    EngineContext::Get().audioPaused = paused;
    Backend().PauseAll(paused);
}

bool Audio::AllPaused() { return EngineContext::Get().audioPaused; }

} // namespace engine
