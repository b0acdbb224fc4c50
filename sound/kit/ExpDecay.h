#pragma once
#include "sound/kit/Signal.h"

namespace sound {

// A struck sound's envelope: a short linear rise from 0 to 1 over attack (so the strike
// does not click), then an exponential fall that reaches 1/e after `timeConstant` more
// seconds, about -8.7 dB per time constant.
class ExpDecay {
public:
    ExpDecay(float attack, float timeConstant);

    float Level(float seconds) const;
    void ApplyTo(Signal& signal) const;

private:
    float attack_;
    float timeConstant_;
};

} // namespace sound
