#pragma once
#include <initializer_list>

#include "sound/effects/JingleNote.h"
#include "sound/kit/StereoBuffer.h"
#include "sound/kit/Voice.h"

namespace sound {

// Short tunes played on one voice: the fanfares and cadences of the effects.
class Jingle {
public:
    static void MixInto(StereoBuffer& out, const Voice& voice, std::initializer_list<JingleNote> notes);
};

} // namespace sound
