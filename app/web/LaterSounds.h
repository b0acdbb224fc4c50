#pragma once
#include <cstddef>

// The page's sounds, made after its first frame (GameSession::Sounds::Later): one sound after
// each frame, then the music's stream made ready, so the title shows without waiting for them
// and no frame's task grows long; handed to the sound manager once all are ready (about a
// fifth of a second after the title shows). A sound asked for before then stays silent.
class LaterSounds {
public:
    // After each frame; nothing once every sound is ready.
    void AfterFrame();
    bool Done() const;

private:
    std::size_t made_ = 0;
};
