#pragma once
#include "sound/kit/Signal.h"

namespace sound {

// Attack-decay-sustain-release envelope for a note held for `gate` seconds: rises
// linearly from 0 to 1 over attack, falls linearly to sustain over decay, holds, and from
// the moment the gate closes falls linearly from wherever it is to 0 over release.
// A note therefore lasts gate + release, and starts and ends at exactly 0.
class Adsr {
public:
    Adsr(float attack, float decay, float sustain, float release);

    float Level(float seconds, float gate) const;
    float Length(float gate) const { return gate + release_; }
    void ApplyTo(Signal& signal, float gate) const;

private:
    static std::size_t FrameAt(float seconds);
    float HeldLevel(float seconds) const;
    void ScaleByLine(Signal& signal, std::size_t from, std::size_t to, float gate) const;

    float attack_;
    float decay_;
    float sustain_;
    float release_;
};

} // namespace sound
