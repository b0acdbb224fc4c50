#pragma once

namespace engine {

// ALSA writes its own errors to stderr: with no sound card, eight lines before SDL gives up
// on the device, which the audio backend then says in one line of its own. Quiet hands
// ALSA a handler that drops them, unless debug lines are echoed (a developer following the
// sound's start sees them all). Nothing happens where there is no ALSA (the web build, a
// system without libasound).
class AlsaMessages {
public:
    static void Quiet();
};

} // namespace engine
