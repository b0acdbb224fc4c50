/*
 * Evaluates the envelope at single moments and applies it to whole signals. Level defines the
 * shape, and ApplyTo reads it only at the ends of each straight stretch and draws lines between. A
 * change to the shape that bends a stretch or moves a corner must therefore change both.
 */
#include "sound/kit/Adsr.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sound {

Adsr::Adsr(float attack, float decay, float sustain, float release)
    : attack_(attack), decay_(decay), sustain_(sustain), release_(release) {
    // Written as a negated test so that NaN is refused too.
    if (!(attack >= 0 && decay >= 0 && release >= 0))
        throw std::invalid_argument("Adsr: attack, decay and release must not be negative");
    if (!(sustain >= 0 && sustain <= 1)) throw std::invalid_argument("Adsr: sustain must lie in 0..1");
}

float Adsr::HeldLevel(float seconds) const {
    // With a zero attack this test fails for any time from 0 up, so the division is never reached;
    // the decay test below works the same way.
    if (seconds < attack_) return seconds / attack_;
    float intoDecay = seconds - attack_;
    if (intoDecay < decay_) return 1 - (1 - sustain_) * intoDecay / decay_;
    return sustain_;
}

// The first frame at or after the time, so a frame exactly on a corner belongs to the next
// stretch.
std::size_t Adsr::FrameAt(float seconds) { return static_cast<std::size_t>(std::ceil(seconds * kSampleRate)); }

void Adsr::ScaleByLine(Signal& signal, std::size_t from, std::size_t to, float gate) const {
    if (from >= to) return;
    float first = Level(static_cast<float>(from) / kSampleRate, gate);
    float last = Level(static_cast<float>(to - 1) / kSampleRate, gate);
    // A stretch of one frame has no slope; dividing by its zero width would give NaN.
    float slope = to - from > 1 ? (last - first) / static_cast<float>(to - 1 - from) : 0.0f;
    for (std::size_t i = from; i < to; ++i) signal[i] *= first + slope * static_cast<float>(i - from);
}

float Adsr::Level(float seconds, float gate) const {
    // With a zero release this returns at the gate itself, before the division by release_ below.
    if (seconds <= 0 || seconds >= gate + release_) return 0;
    if (seconds < gate) return HeldLevel(seconds);
    // Starts from the level actually reached: with a 0.1 s attack and a 0.05 s gate the release
    // falls from 0.5.
    return HeldLevel(gate) * (1 - (seconds - gate) / release_);
}

void Adsr::ApplyTo(Signal& signal, float gate) const {
    // Straight between its corners, so every stretch between two corners is scaled by the
    // line through its first and last frame's levels: no branch or division per sample.
    // Frame 0 is silent whatever the attack, as Level says.
    const float corners[] = {std::min(attack_, gate), std::min(attack_ + decay_, gate), gate, gate + release_};
    // Frame 0 stays out of the lines: with a zero attack its silence would turn the decay's line
    // into a ramp up from 0.
    std::size_t from = 1;
    for (float corner : corners) {
        std::size_t to = std::min(FrameAt(corner), signal.size());
        ScaleByLine(signal, from, to, gate);
        // A corner at time 0 gives a `to` of 0, and from must not move back to it.
        from = std::max(from, to);
    }
    if (!signal.empty()) signal[0] = 0;
    for (std::size_t i = from; i < signal.size(); ++i) signal[i] = 0;
}

} // namespace sound
