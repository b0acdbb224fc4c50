/*
 * Renders each note at its named pitch and adds it at its start time, so notes that overlap sum
 * into chords.
 */
#include "sound/effects/Jingle.h"

#include "sound/kit/Pitch.h"

namespace sound {

void Jingle::MixInto(StereoBuffer& out, const Voice& voice, std::initializer_list<JingleNote> notes) {
    for (const JingleNote& note : notes)
        out.Mix(voice.Render(Pitch::Hz(Pitch::FromName(note.name)), note.gate), FramesOf(note.start), note.gain,
                Pan(note.pan));
}

} // namespace sound
