#pragma once
#include <SDL_mixer.h>

#include <string>

// The SDL_mixer functions the audio backend calls.
#define RIMSHOT_MIXER_FUNCTIONS(X)                                                                                 \
    X(OpenAudioDevice)                                                                                             \
    X(CloseAudio)                                                                                                  \
    X(AllocateChannels)                                                                                            \
    X(ReserveChannels)                                                                                             \
    X(QuickLoad_RAW)                                                                                               \
    X(FreeChunk)                                                                                                   \
    X(PlayChannelTimed)                                                                                            \
    X(HaltChannel)                                                                                                 \
    X(Volume)                                                                                                      \
    X(Pause)                                                                                                       \
    X(Resume)                                                                                                      \
    X(Paused)                                                                                                      \
    X(Playing)                                                                                                     \
    X(GetChunk)                                                                                                    \
    X(RegisterEffect)                                                                                              \
    X(SetPostMix)

namespace engine {

// SDL_mixer, reached through these pointers. On the desktop the library is opened at run
// time rather than linked: with the decoders it brings along it takes about 9 ms to load,
// which the program spends on another thread while its window opens. The web build links
// it. Get loads it once and may be called from any thread.
struct MixerLibrary {
#define RIMSHOT_MIXER_MEMBER(name) decltype(&Mix_##name) name = nullptr;
    RIMSHOT_MIXER_FUNCTIONS(RIMSHOT_MIXER_MEMBER)
#undef RIMSHOT_MIXER_MEMBER

    // Null when it cannot be loaded; error (when given) then says why.
    static const MixerLibrary* Get(std::string* error = nullptr);
};

} // namespace engine
