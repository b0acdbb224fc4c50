#pragma once

namespace engine {

// How loud an audio source is: every sound it makes plays at `volume` (0..1) times the
// sound's own scale, and at nothing while it is muted (muted sounds go on playing unheard).
struct SourceLevel {
    float volume = 1;
    bool muted = false;
};

} // namespace engine
