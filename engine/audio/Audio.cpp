/*
 * Keeps the process's one audio backend and its pause flag, creating a silent recorder when a
 * backend is first needed and none was chosen.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/ProcessPart.h"

namespace engine {
namespace {
// The backend and the pause, for the whole process; none and not paused after
// EngineContext::Reset().
struct HeldAudio final : ProcessPart {
    std::unique_ptr<AudioBackend> backend;
    bool paused = false;
    void Reset() override {
        backend.reset();
        paused = false;
    }
};

HeldAudio& Held() {
    static HeldAudio held;
    return held;
}
} // namespace

std::unique_ptr<AudioBackend>& Audio::Current() { return Held().backend; }

void Audio::UseBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<RecordingAudioBackend>();
    // Pauses the newcomer before it is installed, so sounds started on it wait too.
    if (Held().paused) backend->PauseAll(true);
    Current() = std::move(backend);
}

AudioBackend& Audio::Backend() {
    if (!Current()) UseBackend(nullptr);
    return *Current();
}

void Audio::PauseAll(bool paused) {
    // Repeated calls with the same state stop here, so the backend is told of changes alone.
    if (paused == Held().paused) return;
    Held().paused = paused;
    Backend().PauseAll(paused);
}

bool Audio::AllPaused() { return Held().paused; }

} // namespace engine
