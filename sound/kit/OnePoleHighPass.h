#pragma once
#include "sound/kit/OnePoleLowPass.h"
#include "sound/kit/Signal.h"

namespace sound {

// The gentlest high-pass: what a one-pole low-pass at the same cutoff takes away.
class OnePoleHighPass {
public:
    explicit OnePoleHighPass(float cutoffHz) : lowPass_(cutoffHz) {}

    void ApplyTo(Signal& signal);

private:
    OnePoleLowPass lowPass_;
};

} // namespace sound
