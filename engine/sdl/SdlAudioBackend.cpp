#include "engine/sdl/SdlAudioBackend.h"

#include <SDL.h>
#if !defined(__EMSCRIPTEN__)
#include <pthread.h>
#include <sched.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/platform/Log.h"
#include "engine/sdl/AlsaMessages.h"
#include "engine/sdl/MixerLibrary.h"

namespace engine {

namespace {

constexpr std::size_t kCarrierFrames = 4096;

// A streamed clip's place, kept by its channel's effect (the mixer's thread alone uses it),
// and whether it can be heard (set by the backend's thread).
struct Streaming {
    std::shared_ptr<const ClipStream> stream;
    bool loop;
    std::shared_ptr<std::atomic<bool>> heard;
    std::size_t at = 0;
};

// Writes the stream's next frames over the carrier's silence; past the end of a clip
// played once, silence. A stream nobody can hear (muted, at no volume) is not read: it only
// moves on, so that it goes on playing unheard at no cost.
void WriteStream(int, void* buffer, int bytes, void* state) {
    auto& playing = *static_cast<Streaming*>(state);
    auto* out = static_cast<std::int16_t*>(buffer);
    std::size_t frames = static_cast<std::size_t>(bytes) / (sizeof(std::int16_t) * AudioClip::kChannels);
    const std::size_t length = playing.stream->Frames();
    if (!playing.heard->load(std::memory_order_relaxed)) {
        playing.at += frames;
        if (playing.at >= length) playing.at = playing.loop ? playing.at % length : length;
        return;
    }
    while (frames > 0) {
        if (playing.at >= length) {
            if (!playing.loop) {
                std::fill_n(out, frames * AudioClip::kChannels, std::int16_t{0});
                return;
            }
            playing.at = 0;
        }
        const std::size_t count = std::min(frames, length - playing.at);
        playing.stream->Read(playing.at, count, out);
        playing.at += count;
        out += count * AudioClip::kChannels;
        frames -= count;
    }
}

void ForgetStream(int, void* state) { delete static_cast<Streaming*>(state); }

// A sound whose first audible sample is waited for, kept by its channel's effect.
struct FirstSound {
    const MixerLibrary* mixer;
    SoundTimes* times;
    std::string name;
    bool heard = false;
};

// Sees the channel's samples as they go into the buffer the mixer hands over: the first
// non-zero one at a volume above 0 is the sound's first heard.
void WatchFirstSound(int channel, void* buffer, int bytes, void* state) {
    auto& sound = *static_cast<FirstSound*>(state);
    if (sound.heard || sound.mixer->Volume(channel, -1) == 0) return;
    const auto* samples = static_cast<const std::int16_t*>(buffer);
    const auto count = static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
    if (std::none_of(samples, samples + count, [](std::int16_t sample) { return sample != 0; })) return;
    sound.heard = true;
    sound.times->Note(sound.name, SoundTimes::Clock::now());
}

void ForgetFirstSound(int, void* state) { delete static_cast<FirstSound*>(state); }

} // namespace

SdlAudioBackend::SdlAudioBackend(bool timesSounds) {
    if (timesSounds) soundTimes_ = std::make_unique<SoundTimes>();
    open_ = Open();
}

void SdlAudioBackend::Preload() { MixerLibrary::Get(); }

bool SdlAudioBackend::Open() {
    AlsaMessages::Quiet();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no audio device (") + SDL_GetError() + "); running silent");
        return false;
    }
    // The subsystem stays up until the backend goes, even without a device: shutting it
    // down waits up to 100 ms for SDL's device-watching thread, which would hold up the
    // first frame.
    subsystem_ = true;
    std::string error;
    mixer_ = MixerLibrary::Get(&error);
    if (!mixer_) {
        Log::Warning("Audio: cannot load SDL_mixer (" + error + "); running silent");
        return false;
    }
    // No changes allowed: the mixer works at the clips' format and SDL converts for the device.
    if (mixer_->OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels, kChunkFrames, nullptr,
                                0) != 0) {
        Log::Warning(std::string("Audio: no audio device (") + Mix_GetError() + "); running silent");
        return false;
    }
    mixer_->AllocateChannels(kChannels);
    mixer_->ReserveChannels(1);
    channels_.assign(kChannels, Channel{});
    mixer_->SetPostMix(&HandOver, this);
    return true;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (open_) {
        mixer_->HaltChannel(-1);
        for (auto& [key, cached] : chunks_) mixer_->FreeChunk(cached.chunk);
        if (carrier_) mixer_->FreeChunk(carrier_);
        mixer_->CloseAudio();
        TellTheEnd();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The mixer has filled the device's buffer: it goes to the device as this returns. On its
// first call the mixer's thread asks for round-robin real-time scheduling where the system
// allows it (root, or a real-time limit for the user, as audio groups have), so that its
// short callback never waits behind a busy machine's other work; elsewhere it keeps the
// high priority SDL gave it.
void SdlAudioBackend::HandOver(void* backend, Uint8*, int bytes) {
#if !defined(__EMSCRIPTEN__)
    static thread_local const bool asked = [] {
        const sched_param realTime{sched_get_priority_min(SCHED_RR)};
        return pthread_setschedparam(pthread_self(), SCHED_RR, &realTime) == 0;
    }();
    (void)asked;
#endif
    const auto frames = bytes / static_cast<int>(sizeof(std::int16_t) * AudioClip::kChannels);
    const auto length = std::chrono::duration_cast<UnderrunCounter::Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(frames) / AudioClip::kSampleRate));
    static_cast<SdlAudioBackend*>(backend)->underruns_.HandedOver(UnderrunCounter::Clock::now(), length);
}

// Once the mixer has stopped.
void SdlAudioBackend::TellTheEnd() const {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", underruns_.Seconds());
    Log::Info("Audio: " + std::to_string(underruns_.Underruns()) + " underruns in " + seconds + " s of sound, " +
              std::to_string(underruns_.Buffers()) + " buffers of " + std::to_string(kChunkFrames) + " frames");
    if (soundTimes_)
        for (const std::string& line : soundTimes_->Lines()) Log::Info("Audio: " + line);
}

// --- chunks

Mix_Chunk* SdlAudioBackend::Carrier() {
    if (carrier_) return carrier_;
    // QuickLoad_RAW does not copy, so silence_ must stay unchanged for as long as the carrier
    // lives.
    silence_.assign(kCarrierFrames * AudioClip::kChannels, 0);
    carrier_ = mixer_->QuickLoad_RAW(reinterpret_cast<Uint8*>(silence_.data()),
                                     static_cast<Uint32>(silence_.size() * sizeof(std::int16_t)));
    return carrier_;
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (clip && clip->stream && clip->stream->Frames() > 0) return Carrier();
    if (!clip || clip->samples.empty()) return nullptr;
    // The clip's address can serve as the key because the entry holds the clip, so no other clip
    // can get that address while the entry exists.
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
    FreeUnusedChunks();
    // The chunk plays the clip's own memory (the mixer only reads it); the cache keeps
    // the clip alive as long as the chunk.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(clip->samples.data()));
    Mix_Chunk* chunk = mixer_->QuickLoad_RAW(bytes, static_cast<Uint32>(clip->samples.size() * sizeof(std::int16_t)));
    if (!chunk) {
        Log::Warning("Audio: cannot play '" + clip->name + "' (" + Mix_GetError() + ")");
        return nullptr;
    }
    chunks_[clip.get()] = {clip, chunk};
    return chunk;
}

// Chunks of clips nobody else holds any more (a library built again), once silent.
void SdlAudioBackend::FreeUnusedChunks() {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        bool playing = false;
        for (int channel = 0; channel < kChannels; ++channel)
            playing = playing || (mixer_->Playing(channel) && mixer_->GetChunk(channel) == it->second.chunk);
        // A count of 1 is the cache's own reference. The clip may still be sounding then, and its
        // samples must outlast that.
        if (it->second.clip.use_count() == 1 && !playing) {
            mixer_->FreeChunk(it->second.chunk);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

// --- channels

bool SdlAudioBackend::Sounding(int channel) const {
    // The record stays after a sound ends by itself, so the mixer is asked as well; source 0 marks
    // a record not in use.
    return channels_[channel].source != 0 && mixer_->Playing(channel) != 0;
}

// Finds what Play started, not one-shots, so Pause, Resume, Stop and IsPlaying leave those alone;
// -1 once the sound has ended.
int SdlAudioBackend::MainChannel(AudioSourceId source) const {
    for (int channel = 0; channel < kChannels; ++channel)
        if (Sounding(channel) && channels_[channel].main && channels_[channel].source == source) return channel;
    return -1;
}

template <class F>
void SdlAudioBackend::ForEachChannelOf(AudioSourceId source, F&& apply) {
    for (int channel = 0; channel < kChannels; ++channel)
        if (Sounding(channel) && channels_[channel].source == source) apply(channel);
}

int SdlAudioBackend::ChannelFor(AudioSourceId source, bool loop) {
    // Loops share one channel: a new one replaces what plays there, whoever started it. Other
    // sounds take the first free channel after it and are dropped when there is none.
    if (loop) {
        if (Sounding(kMusicChannel) && channels_[kMusicChannel].source != source)
            Log::Info("Audio: source " + std::to_string(source) + " takes the music channel from source " +
                      std::to_string(channels_[kMusicChannel].source));
        return kMusicChannel;
    }
    for (int channel = kMusicChannel + 1; channel < kChannels; ++channel)
        if (!mixer_->Playing(channel)) return channel;
    if (!saidBusy_) Log::Warning("Audio: every channel is busy; sounds are dropped until one is free");
    saidBusy_ = true;
    return -1;
}

// Starts at no volume, so a sound started while everything is held makes no blip before
// it is paused.
// A streamed clip's carrier plays as many times as covers the clip.
void SdlAudioBackend::Start(int channel, const std::shared_ptr<const AudioClip>& clip, Mix_Chunk* chunk, bool loop,
                            Channel use) {
    channels_[channel] = use;
    mixer_->Volume(channel, 0);
    const bool streamed = chunk == carrier_;
    const int repeats = loop ? -1 : streamed ? static_cast<int>((clip->Frames() - 1) / kCarrierFrames) : 0;
    if (mixer_->PlayChannelTimed(channel, chunk, repeats, -1) < 0) {
        Log::Warning(std::string("Audio: cannot start a sound (") + Mix_GetError() + ")");
        channels_[channel] = Channel{};
        return;
    }
    if (streamed) {
        clip->stream->Prepare();
        channels_[channel].heard = std::make_shared<std::atomic<bool>>(false);
        auto* state = new Streaming{clip->stream, loop, channels_[channel].heard};
        if (!mixer_->RegisterEffect(channel, &WriteStream, &ForgetStream, state)) delete state;
    }
    if (soundTimes_) TimeFirstSound(channel, *clip);
    ApplyPause(channel);
    ApplyVolume(channel);
}

// After a streamed clip's own effect, so that it sees the stream's samples.
void SdlAudioBackend::TimeFirstSound(int channel, const AudioClip& clip) {
    auto* state = new FirstSound{mixer_, soundTimes_.get(), clip.name};
    if (!mixer_->RegisterEffect(channel, &WatchFirstSound, &ForgetFirstSound, state)) delete state;
}

void SdlAudioBackend::ApplyVolume(int channel) {
    const Channel& use = channels_[channel];
    SourceLevel level = levels_[use.source];
    float volume = level.muted ? 0.0f : std::clamp(level.volume * use.scale, 0.0f, 1.0f);
    const int mixed = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    mixer_->Volume(channel, mixed);  // SDL mixes a chunk at volume 0 as no work
    if (use.heard) use.heard->store(mixed > 0, std::memory_order_relaxed);
}

void SdlAudioBackend::ApplyPause(int channel) {
    // Two independent holds: a sound its source paused stays paused when PauseAll(false) lifts the
    // other.
    bool held = channels_[channel].pausedBySource || allPaused_;
    if (held && !mixer_->Paused(channel)) mixer_->Pause(channel);
    if (!held && mixer_->Paused(channel)) mixer_->Resume(channel);
}

// --- the backend

void SdlAudioBackend::Play(AudioSourceId source, const std::shared_ptr<const AudioClip>& clip, bool loop,
                           SourceLevel level) {
    if (!open_) return;
    levels_[source] = level;
    Stop(source);
    Mix_Chunk* chunk = ChunkFor(clip);
    int channel = chunk ? ChannelFor(source, loop) : -1;
    if (channel >= 0) Start(channel, clip, chunk, loop, {source, 1, true, false, nullptr});
}

void SdlAudioBackend::Pause(AudioSourceId source) {
    if (!open_) return;
    if (int channel = MainChannel(source); channel >= 0) {
        channels_[channel].pausedBySource = true;
        ApplyPause(channel);
    }
}

void SdlAudioBackend::Resume(AudioSourceId source) {
    if (!open_) return;
    if (int channel = MainChannel(source); channel >= 0) {
        channels_[channel].pausedBySource = false;
        ApplyPause(channel);
    }
}

void SdlAudioBackend::Stop(AudioSourceId source) {
    if (!open_) return;
    if (int channel = MainChannel(source); channel >= 0) {
        mixer_->HaltChannel(channel);
        channels_[channel] = Channel{};
    }
}

bool SdlAudioBackend::IsPlaying(AudioSourceId source) const {
    if (!open_) return false;
    int channel = MainChannel(source);
    // A sound held only by PauseAll still counts as playing, since the mixer reports paused
    // channels as playing.
    return channel >= 0 && !channels_[channel].pausedBySource;
}

void SdlAudioBackend::PlayOneShot(AudioSourceId source, const std::shared_ptr<const AudioClip>& clip,
                                  float volumeScale, SourceLevel level) {
    if (!open_) return;
    levels_[source] = level;
    Mix_Chunk* chunk = ChunkFor(clip);
    int channel = chunk ? ChannelFor(source, false) : -1;
    if (channel >= 0) Start(channel, clip, chunk, false, {source, volumeScale, false, false, nullptr});
}

void SdlAudioBackend::SetMute(AudioSourceId source, bool muted) {
    if (!open_) return;
    levels_[source].muted = muted;
    ForEachChannelOf(source, [this](int channel) { ApplyVolume(channel); });
}

void SdlAudioBackend::SetVolume(AudioSourceId source, float volume) {
    if (!open_) return;
    levels_[source].volume = volume;
    ForEachChannelOf(source, [this](int channel) { ApplyVolume(channel); });
}

void SdlAudioBackend::Release(AudioSourceId source) {
    if (!open_) return;
    // Takes one-shots too, unlike Stop, and forgets the level only after the channels are done
    // with it.
    ForEachChannelOf(source, [this](int channel) {
        mixer_->HaltChannel(channel);
        channels_[channel] = Channel{};
    });
    levels_.erase(source);
}

void SdlAudioBackend::PauseAll(bool paused) {
    if (!open_) return;
    // Kept as well as applied, so a sound started during the hold is paused by Start.
    allPaused_ = paused;
    for (int channel = 0; channel < kChannels; ++channel)
        if (Sounding(channel)) ApplyPause(channel);
}

} // namespace engine
