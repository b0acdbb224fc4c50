#pragma once
#include <cstddef>

#include "sound/kit/PitchSweep.h"
#include "sound/kit/Signal.h"
#include "sound/kit/Waveform.h"

namespace sound {

// A phase-accumulating oscillator. Every waveform starts at its zero crossing (phase 0 of
// a sine), except Square, which starts high: shape its start with an envelope.
// pulseWidth (0 < w < 1) is the high share of a Square period; 0.5 is a plain square.
class Oscillator {
public:
    explicit Oscillator(Waveform waveform, float pulseWidth = 0.5f);

    // `frames` of the waveform along the sweep, going on from where the last call ended.
    Signal Render(const PitchSweep& sweep, std::size_t frames);

private:
    // Frames whose pitch grows by `ratio` every frame from `step` (cycles per frame).
    void RenderSpan(float* out, std::size_t frames, float step, float ratio);
    void Shape(const float* phases, const float* steps, float* out, std::size_t count) const;

    Waveform waveform_;
    float pulseWidth_;
    float phase_ = 0;  // 0..1
};

} // namespace sound
