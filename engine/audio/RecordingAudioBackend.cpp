/*
 * Logs the calls it gets and models main sounds as time played against clip length, with no audio
 * data touched. Pause, Resume and PauseAll call Settle before they change a flag, so the time gone
 * by is counted under the old state. One-shots, mute and volume are logged and nothing more.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

namespace {

using Kind = RecordedAudioCall::Kind;

// With no current runtime the time stays at 0, so sounds do not advance.
double RuntimeUnscaledTime() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime ? runtime->Clock().UnscaledTime() : 0.0;
}

std::string NameOf(const std::shared_ptr<const AudioClip>& clip) { return clip ? clip->name : "(no clip)"; }

} // namespace

RecordingAudioBackend::RecordingAudioBackend() : RecordingAudioBackend(RuntimeUnscaledTime) {}

RecordingAudioBackend::RecordingAudioBackend(Clock clock) : clock_(std::move(clock)) {}

void RecordingAudioBackend::Record(RecordedAudioCall call) {
    // At 8192 calls the oldest 4096 go in one erase; dropping half at once keeps the costly shift
    // of the rest rare.
    if (calls_.size() >= kMaxCalls) calls_.erase(calls_.begin(), calls_.begin() + kMaxCalls / 2);
    calls_.push_back(std::move(call));
}

// A running sound with since 10 gains 2.5 seconds at time 12.5. A held one gains nothing, but
// since still moves, so the held time is not counted after it resumes. A clock that steps back
// adds 0.
void RecordingAudioBackend::Settle(MainSound& sound) {
    double now = clock_();
    if (Running(sound)) sound.played += std::max(0.0, now - sound.since);
    sound.since = now;
}

void RecordingAudioBackend::Play(AudioSourceId source, const std::shared_ptr<const AudioClip>& clip, bool loop,
                                 SourceLevel) {
    Record({.kind = Kind::Play, .source = source, .clip = NameOf(clip), .on = loop});
    // A null clip gets length 0 and no loop, so IsPlaying is false from the start.
    MainSound sound{clip ? clip->LengthSeconds() : 0.0f, loop && clip};
    sound.since = clock_();
    main_[source] = sound;
}

void RecordingAudioBackend::Pause(AudioSourceId source) {
    Record({.kind = Kind::Pause, .source = source});
    if (auto it = main_.find(source); it != main_.end()) {
        Settle(it->second);
        it->second.paused = true;
    }
}

void RecordingAudioBackend::Resume(AudioSourceId source) {
    Record({.kind = Kind::Resume, .source = source});
    if (auto it = main_.find(source); it != main_.end()) {
        Settle(it->second);
        it->second.paused = false;
    }
}

void RecordingAudioBackend::Stop(AudioSourceId source) {
    Record({.kind = Kind::Stop, .source = source});
    main_.erase(source);
}

bool RecordingAudioBackend::IsPlaying(AudioSourceId source) const {
    auto it = main_.find(source);
    if (it == main_.end() || it->second.paused) return false;
    const MainSound& sound = it->second;
    // Adds the current stretch without storing it, as this method is const: played 1 and 1.5
    // seconds since give 2.5, still below a length of 3. A pause of everything just freezes this
    // sum.
    double played = sound.played + (Running(sound) ? std::max(0.0, clock_() - sound.since) : 0.0);
    return sound.loop || played < sound.length;
}

void RecordingAudioBackend::PlayOneShot(AudioSourceId source, const std::shared_ptr<const AudioClip>& clip,
                                        float volumeScale, SourceLevel) {
    Record({.kind = Kind::OneShot, .source = source, .clip = NameOf(clip), .value = volumeScale});
}

void RecordingAudioBackend::SetMute(AudioSourceId source, bool muted) {
    Record({.kind = Kind::Mute, .source = source, .on = muted});
}

void RecordingAudioBackend::SetVolume(AudioSourceId source, float volume) {
    Record({.kind = Kind::Volume, .source = source, .value = volume});
}

void RecordingAudioBackend::Release(AudioSourceId source) {
    Record({.kind = Kind::Release, .source = source});
    main_.erase(source);
}

void RecordingAudioBackend::PauseAll(bool paused) {
    Record({.kind = Kind::PauseAll, .on = paused});
    // Must come before allPaused_ changes, because Settle reads it through Running.
    for (auto& [source, sound] : main_) Settle(sound);
    allPaused_ = paused;
}

std::vector<std::string> RecordingAudioBackend::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(calls_.size());
    for (const RecordedAudioCall& call : calls_) lines.push_back(call.Text());
    return lines;
}

} // namespace engine
