#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The backend every AudioSource plays through. Until the program chooses one it is a
// RecordingAudioBackend, which makes no sound: headless runs and tests use it.
class Audio {
public:
    // Takes the backend for every source from now on (null: a fresh recorder). The old one
    // is destroyed, and what it played stops. A pause of everything carries over. The
    // program hands its device backend back (null) before it shuts SDL down.
    static void UseBackend(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& Backend();

    // For the window code: true when the program loses the focus or goes to the
    // background, false when it comes back. Music and effects pause and resume together.
    static void PauseAll(bool paused);
    static bool AllPaused();

private:
    static std::unique_ptr<AudioBackend>& Current();
};

} // namespace engine
