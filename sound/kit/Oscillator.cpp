#include "sound/kit/Oscillator.h"

#include <stdexcept>

namespace sound {

namespace {

// Triangle through 0 at phase 0, +1 at 1/4, 0 at 1/2, -1 at 3/4.
float FoldedTriangle(float phase) {
    if (phase < 0.25f) return 4 * phase;
    if (phase < 0.75f) return 2 - 4 * phase;
    return 4 * phase - 4;
}

// sin(pi/2 * u) for u in -1..1 by its series to u^7 (error below 2e-4).
float QuarterSine(float u) {
    float u2 = u * u;
    return u * (1.5707963f - u2 * (0.6459641f - u2 * (0.0796926f - u2 * 0.0046818f)));
}

// Correction that rounds off a unit jump at phase 0 over one step on either side.
float PolyBlep(float phase, float step) {
    if (phase < step) {
        float t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        float t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

float Wrap(float phase) { return phase >= 1 ? phase - 1 : phase; }

} // namespace

Oscillator::Oscillator(Waveform waveform, float pulseWidth) : waveform_(waveform), pulseWidth_(pulseWidth) {
    if (!(pulseWidth > 0 && pulseWidth < 1))
        throw std::invalid_argument("Oscillator: pulse width must lie strictly between 0 and 1");
}

float Oscillator::Shape(float phase, float step) const {
    switch (waveform_) {
    case Waveform::Sine: return QuarterSine(FoldedTriangle(phase));
    case Waveform::Triangle: return FoldedTriangle(phase);
    case Waveform::Square: {
        float high = phase < pulseWidth_ ? 1.0f : -1.0f;
        return high + PolyBlep(phase, step) - PolyBlep(Wrap(phase + 1 - pulseWidth_), step);
    }
    case Waveform::Saw: {
        float shifted = Wrap(phase + 0.5f);  // starts at 0 and rises
        return 2 * shifted - 1 - PolyBlep(shifted, step);
    }
    }
    return 0;
}

float Oscillator::Next(float hz) {
    float step = hz / kSampleRate;
    float value = Shape(phase_, step);
    phase_ = Wrap(phase_ + step);
    return value;
}

Signal Oscillator::Render(const PitchSweep& sweep, std::size_t frames) {
    Signal out(frames);
    float hz = sweep.StartHz();
    float ratio = sweep.RatioPerFrame();
    std::size_t sweepFrames = sweep.Frames();
    for (std::size_t i = 0; i < frames; ++i) {
        out[i] = Next(hz);
        if (i < sweepFrames) hz *= ratio;
    }
    return out;
}

} // namespace sound
