/*
 * Passes the engine's sound calls on to the page's mixer, naming clips by small numbers and
 * sources by their ids. Both ways of playing go through Send first, so a clip has its number and
 * at least its first samples in the mixer before a play call names it. Long streamed clips wait in
 * making_, and AfterFrame sends them on part by part until they are complete. The other calls hand
 * over a source and a value and keep no state here.
 */
#include "app/web/WorkletAudioBackend.h"

#include <emscripten/emscripten.h>

#include <algorithm>

using engine::AudioClip;
using engine::AudioSourceId;
using engine::SourceLevel;

namespace {

// A streamed clip this long or shorter is made whole at its first play.
constexpr std::size_t kWholeFrames = 2 * AudioClip::kSampleRate;
// The part of a long streamed clip made each frame: a quarter second, fifteen times as fast as
// it plays at 60 frames a second, so the worklet stays far ahead of it.
constexpr std::size_t kPartFrames = AudioClip::kSampleRate / 4;

EM_JS(int, rimshot_mixer_available, (), { return window.rimshotMixer && window.rimshotMixer.available ? 1 : 0; });
// HEAP16 is indexed in 16-bit steps, so the byte address is halved; count is in frames of two
// samples each. For address 1000 and 3 frames the slice runs from index 500 up to, not including,
// 506. slice copies, so the caller may reuse its buffer as soon as this returns.
EM_JS(void, rimshot_mixer_clip, (int id, int frames, int at, const std::int16_t* samples, int count), {
    window.rimshotMixer.clip(id, frames, at, HEAP16.slice(samples >> 1, (samples >> 1) + 2 * count));
});
EM_JS(void, rimshot_mixer_play, (double source, int clip, int loop, float volume, int muted), {
    window.rimshotMixer.play(source, clip, !!loop, volume, !!muted);
});
EM_JS(void, rimshot_mixer_one_shot, (double source, int clip, float scale, float volume, int muted), {
    window.rimshotMixer.oneShot(source, clip, scale, volume, !!muted);
});
// kind: 0 pause, 1 resume, 2 stop, 3 release, 4 mute (value 0 or 1), 5 volume.
EM_JS(void, rimshot_mixer_tell, (int kind, double source, float value), {
    const mixer = window.rimshotMixer;
    [() => mixer.pause(source), () => mixer.resume(source), () => mixer.stop(source), () => mixer.release(source),
     () => mixer.mute(source, value !== 0), () => mixer.volume(source, value)][kind]();
});
EM_JS(void, rimshot_mixer_hold, (int held), { window.rimshotMixer.hold(!!held); });
EM_JS(int, rimshot_mixer_playing, (double source), { return window.rimshotMixer.isPlaying(source) ? 1 : 0; });

// JavaScript numbers are doubles, which hold whole numbers exactly up to 2^53.
double Js(AudioSourceId source) { return static_cast<double>(source); }

} // namespace

bool WorkletAudioBackend::Available() { return rimshot_mixer_available() != 0; }

int WorkletAudioBackend::Send(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip || clip->Frames() == 0) return 0;
    // The number is returned even while the clip's later parts are still to come, so playing it
    // again sends nothing twice.
    if (auto it = ids_.find(clip); it != ids_.end()) return it->second;
    const int id = next_++;
    ids_[clip] = id;
    const int frames = static_cast<int>(clip->Frames());
    if (!clip->stream) {
        rimshot_mixer_clip(id, frames, 0, clip->samples.data(), frames);
        return id;
    }
    Making making{clip, id, 0};
    // The first part goes out at once because the caller plays the clip next. A streamed clip of
    // two seconds is sent whole here; one of ten seconds starts with a quarter second and leaves
    // the rest to AfterFrame.
    SendPart(making, clip->Frames() <= kWholeFrames ? clip->Frames() : kPartFrames);
    if (making.sent < clip->Frames()) making_.push_back(making);
    return id;
}

void WorkletAudioBackend::SendPart(Making& making, std::size_t frames) {
    // The last part is cut to what is left: with 100 frames remaining, 100 are read. sent must not
    // exceed the clip's length, or this unsigned subtraction would wrap round.
    const std::size_t count = std::min(frames, making.clip->Frames() - making.sent);
    part_.resize(count * AudioClip::kChannels);
    making.clip->stream->Read(making.sent, count, part_.data());
    rimshot_mixer_clip(making.id, static_cast<int>(making.clip->Frames()), static_cast<int>(making.sent), part_.data(),
                       static_cast<int>(count));
    making.sent += count;
}

void WorkletAudioBackend::AfterFrame() {
    // Taken by reference, so that each entry's sent count advances in place; the finished ones are
    // dropped only after the loop.
    for (Making& making : making_) SendPart(making, kPartFrames);
    making_.erase(std::remove_if(making_.begin(), making_.end(),
                                 [](const Making& making) { return making.sent >= making.clip->Frames(); }),
                  making_.end());
}

void WorkletAudioBackend::Play(AudioSourceId source, const std::shared_ptr<const AudioClip>& clip, bool loop,
                               SourceLevel level) {
    const int id = Send(clip);
    // Nothing to play still replaces what the source was playing, so the source is stopped.
    // PlayOneShot just skips such a clip and leaves the source alone.
    if (id == 0) {
        Stop(source);
        return;
    }
    rimshot_mixer_play(Js(source), id, loop ? 1 : 0, level.volume, level.muted ? 1 : 0);
}

void WorkletAudioBackend::PlayOneShot(AudioSourceId source, const std::shared_ptr<const AudioClip>& clip,
                                      float volumeScale, SourceLevel level) {
    const int id = Send(clip);
    if (id != 0) rimshot_mixer_one_shot(Js(source), id, volumeScale, level.volume, level.muted ? 1 : 0);
}

// The first argument picks an entry by position from the list in rimshot_mixer_tell, so these
// numbers and that list's order must change together.
void WorkletAudioBackend::Pause(AudioSourceId source) { rimshot_mixer_tell(0, Js(source), 0); }
void WorkletAudioBackend::Resume(AudioSourceId source) { rimshot_mixer_tell(1, Js(source), 0); }
void WorkletAudioBackend::Stop(AudioSourceId source) { rimshot_mixer_tell(2, Js(source), 0); }
void WorkletAudioBackend::Release(AudioSourceId source) { rimshot_mixer_tell(3, Js(source), 0); }
void WorkletAudioBackend::SetMute(AudioSourceId source, bool muted) { rimshot_mixer_tell(4, Js(source), muted ? 1.0f : 0.0f); }
void WorkletAudioBackend::SetVolume(AudioSourceId source, float volume) { rimshot_mixer_tell(5, Js(source), volume); }
void WorkletAudioBackend::PauseAll(bool paused) { rimshot_mixer_hold(paused ? 1 : 0); }
bool WorkletAudioBackend::IsPlaying(AudioSourceId source) const { return rimshot_mixer_playing(Js(source)) != 0; }
