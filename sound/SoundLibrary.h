#pragma once
#include <cstddef>

namespace sound {

// Makes every sound of the game and registers it in engine::ClipLibrary under its name
// from SoundNames.h: the looping background music and the one-shot effects, which are
// faded in and out over a few milliseconds so none starts or stops with a click. The music
// is a stream (TuneStream), made as it plays; each effect is one made whole when it is
// first played (EffectStream), so a run holds the effects it has played.
// Building again replaces the clips with identical ones.
class SoundLibrary {
public:
    static void BuildAll();
    // The sounds one at a time, for a caller that spreads the work over frames: Count() of
    // them, and Build(i), which makes and registers the i-th (0 <= i < Count()).
    static std::size_t Count();
    static void Build(std::size_t index);
    // Makes ready the streams of a program that will play its sounds, ahead of their
    // first play (the tune's sheet: a few milliseconds on one core).
    static void PrepareStreams();
};

} // namespace sound
