/*
 * Builds the text of one recorded call from a subject, written by Text, and a deed, written by
 * Action.
 */
#include "engine/audio/RecordedAudioCall.h"

#include <cstdio>

namespace engine {

namespace {

// %g drops trailing zeros and keeps six significant digits, so 0.5 gives "0.5" and 1 gives "1".
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

std::string Action(const RecordedAudioCall& call) {
    using Kind = RecordedAudioCall::Kind;
    switch (call.kind) {
    case Kind::Play: return "play '" + call.clip + (call.on ? "' looped" : "' once");
    case Kind::Pause: return "pause";
    case Kind::Resume: return "resume";
    case Kind::Stop: return "stop";
    case Kind::OneShot: return "one-shot '" + call.clip + "' at " + Number(call.value);
    case Kind::Mute: return call.on ? "mute on" : "mute off";
    case Kind::Volume: return "volume " + Number(call.value);
    case Kind::Release: return "release";
    case Kind::PauseAll: return call.on ? "pause" : "resume";
    }
    // Reached only if kind holds none of the enumerators, since each of them returns above.
    return "?";
}

} // namespace

std::string RecordedAudioCall::Text() const {
    std::string who = kind == Kind::PauseAll ? "all" : "source " + std::to_string(source);
    return who + ": " + Action(*this);
}

} // namespace engine
