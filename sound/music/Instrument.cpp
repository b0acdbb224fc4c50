#include "sound/music/Instrument.h"

#include "sound/kit/Pitch.h"

namespace sound {

namespace {

// Notes are let go a little before their time is up, so repeated notes stay distinct.
constexpr float kArticulation = 0.9f;

} // namespace

Instrument::Instrument(std::optional<Voice> voice, float stepSeconds, Signal sample)
    : voice_(std::move(voice)), stepSeconds_(stepSeconds), sample_(std::move(sample)) {}

Instrument Instrument::Synth(Voice voice, float stepSeconds) { return Instrument(std::move(voice), stepSeconds, {}); }

Instrument Instrument::Drum(Signal sample) { return Instrument(std::nullopt, 0, std::move(sample)); }

const Note& Instrument::Sound(int midi, int steps) {
    if (!voice_) return sample_;
    const float gate = steps * stepSeconds_ * kArticulation;
    const Voice* voice = &*voice_;
    std::lock_guard<std::mutex> lock(mutex_);
    return notes_
        .try_emplace({midi, steps}, voice->Frames(gate), [voice, hz = Pitch::Hz(midi), gate] { return voice->Render(hz, gate); })
        .first->second;
}

} // namespace sound
