#include "sound/kit/Adsr.h"

#include <stdexcept>

namespace sound {

Adsr::Adsr(float attack, float decay, float sustain, float release)
    : attack_(attack), decay_(decay), sustain_(sustain), release_(release) {
    if (!(attack >= 0 && decay >= 0 && release >= 0))
        throw std::invalid_argument("Adsr: attack, decay and release must not be negative");
    if (!(sustain >= 0 && sustain <= 1)) throw std::invalid_argument("Adsr: sustain must lie in 0..1");
}

float Adsr::HeldLevel(float seconds) const {
    if (seconds < attack_) return seconds / attack_;
    float intoDecay = seconds - attack_;
    if (intoDecay < decay_) return 1 - (1 - sustain_) * intoDecay / decay_;
    return sustain_;
}

float Adsr::Level(float seconds, float gate) const {
    if (seconds <= 0 || seconds >= gate + release_) return 0;
    if (seconds < gate) return HeldLevel(seconds);
    return HeldLevel(gate) * (1 - (seconds - gate) / release_);
}

void Adsr::ApplyTo(Signal& signal, float gate) const {
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= Level(static_cast<float>(i) / kSampleRate, gate);
}

} // namespace sound
