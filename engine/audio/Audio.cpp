#include "engine/audio/Audio.h"

#include "engine/audio/RecordingAudioBackend.h"

namespace engine {

namespace {

bool allPaused = false;

} // namespace

std::unique_ptr<AudioBackend>& Audio::Current() {
    static std::unique_ptr<AudioBackend> backend;
    return backend;
}

void Audio::UseBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<RecordingAudioBackend>();
    if (allPaused) backend->PauseAll(true);
    Current() = std::move(backend);
}

AudioBackend& Audio::Backend() {
    if (!Current()) UseBackend(nullptr);
    return *Current();
}

void Audio::PauseAll(bool paused) {
    if (paused == allPaused) return;
    allPaused = paused;
    Backend().PauseAll(paused);
}

bool Audio::AllPaused() { return allPaused; }

} // namespace engine
