#include "sound/kit/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sound {

namespace {

// Oscillators make most of the samples of the game's sounds, so they work in blocks: the
// phase of every frame of a block follows in closed form from the block's start, and the
// shapes below are written without branches or comparisons (fabs and truncation only), so
// the compiler vectorises both loops.
constexpr std::size_t kBlock = 64;

// The part after the point, for value >= 0.
float Fraction(float value) { return value - static_cast<float>(static_cast<int>(value)); }

// max(x, 0).
float Ramp(float x) { return 0.5f * (x + std::fabs(x)); }

// Triangle through 0 at phase 0, +1 at 1/4, 0 at 1/2, -1 at 3/4.
float FoldedTriangle(float phase) { return 1 - 4 * std::fabs(Fraction(phase + 0.25f) - 0.5f); }

// sin(pi/2 * u) for u in -1..1 by its series to u^7 (error below 2e-4).
float QuarterSine(float u) {
    float u2 = u * u;
    return u * (1.5707963f - u2 * (0.6459641f - u2 * (0.0796926f - u2 * 0.0046818f)));
}

// Correction that rounds off a unit jump at phase 0 over one step on either side:
// (1 + t)^2 for the step before the jump, -(1 - t)^2 for the step after it (t in steps).
float PolyBlep(float phase, float step) {
    float before = Ramp(1 + (phase - 1) / step);
    float after = Ramp(1 - phase / step);
    return before * before - after * after;
}

} // namespace

Oscillator::Oscillator(Waveform waveform, float pulseWidth) : waveform_(waveform), pulseWidth_(pulseWidth) {
    if (!(pulseWidth > 0 && pulseWidth < 1))
        throw std::invalid_argument("Oscillator: pulse width must lie strictly between 0 and 1");
}

void Oscillator::Shape(const float* phases, const float* steps, float* out, std::size_t count) const {
    switch (waveform_) {
    case Waveform::Sine:
        for (std::size_t i = 0; i < count; ++i) out[i] = QuarterSine(FoldedTriangle(phases[i]));
        return;
    case Waveform::Triangle:
        for (std::size_t i = 0; i < count; ++i) out[i] = FoldedTriangle(phases[i]);
        return;
    case Waveform::Square:
        for (std::size_t i = 0; i < count; ++i) {
            float high = std::copysign(1.0f, pulseWidth_ - phases[i]);
            out[i] = high + PolyBlep(phases[i], steps[i]) - PolyBlep(Fraction(phases[i] + 1 - pulseWidth_), steps[i]);
        }
        return;
    case Waveform::Saw:
        for (std::size_t i = 0; i < count; ++i) {
            float shifted = Fraction(phases[i] + 0.5f);  // starts at 0 and rises
            out[i] = 2 * shifted - 1 - PolyBlep(shifted, steps[i]);
        }
        return;
    }
}

void Oscillator::RenderSpan(float* out, std::size_t frames, float step, float ratio) {
    // Frame j of a block starting at `step` has the step step * ratio^j and lies
    // step * (1 + ratio + ... + ratio^(j-1)) past the block's start phase.
    float growth[kBlock + 1];
    float offsets[kBlock + 1];
    growth[0] = 1;
    offsets[0] = 0;
    for (std::size_t j = 1; j <= kBlock; ++j) {
        growth[j] = growth[j - 1] * ratio;
        offsets[j] = offsets[j - 1] + growth[j - 1];
    }
    float phases[kBlock];
    float steps[kBlock];
    for (std::size_t at = 0; at < frames; at += kBlock) {
        std::size_t count = std::min(kBlock, frames - at);
        for (std::size_t j = 0; j < count; ++j) {
            phases[j] = Fraction(phase_ + step * offsets[j]);
            steps[j] = step * growth[j];
        }
        Shape(phases, steps, out + at, count);
        phase_ = Fraction(phase_ + step * offsets[count]);
        step *= growth[count];
    }
}

Signal Oscillator::Render(const PitchSweep& sweep, std::size_t frames) {
    Signal out(frames);
    std::size_t sweeping = std::min(sweep.Frames(), frames);
    float step = sweep.StartHz() / kSampleRate;
    RenderSpan(out.data(), sweeping, step, sweep.RatioPerFrame());
    RenderSpan(out.data() + sweeping, frames - sweeping, step * std::pow(sweep.RatioPerFrame(), sweeping), 1);
    return out;
}

} // namespace sound
