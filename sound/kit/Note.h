#pragma once
#include <cstddef>
#include <functional>
#include <mutex>

#include "sound/kit/Signal.h"

namespace sound {

// A sound to place on a NoteSheet: either held whole (a drum's one sample), or made by a
// maker when it is first mixed and let go again while the song does not need it (a synth's
// note, which a song plays now and then), so that a tune holds only the notes sounding
// about now. Its length is known without making it.
class Note {
public:
    explicit Note(Signal held);
    // `make` answers `frames` samples, the same ones each time it is called.
    Note(std::size_t frames, std::function<Signal()> make);
    Note(const Note&) = delete;
    Note& operator=(const Note&) = delete;

    std::size_t Frames() const { return frames_; }
    // Frames() samples, made first when they are not held. From any thread.
    const float* Samples() const;
    // A made note drops its samples (a held one keeps them). The caller makes sure no one
    // reads the samples it was given meanwhile.
    void LetGo() const;
    bool Held() const;

private:
    std::size_t frames_;
    std::function<Signal()> make_;
    mutable std::mutex mutex_;
    mutable Signal samples_;
};

} // namespace sound
