#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <vector>

#include <SDL_stdinc.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundTimes.h"
#include "engine/audio/UnderrunCounter.h"

struct Mix_Chunk;

namespace engine {

struct MixerLibrary;

// Plays the audio sources through SDL_mixer, opened at the clips' own format (44,100 Hz,
// signed 16-bit, stereo; SDL converts for a device that wants another), so a clip becomes
// a chunk without conversion: once, the first time it plays, kept while it is in use.
//
// Channel 0 is reserved for looping main sounds, the music, so effects never take it; a
// loop started by another source takes it over (and says so). Everything else plays on
// the first free one of the other channels; when all are busy the sound is dropped (said
// once). Mute and volume are set per channel, so they reach music and effects alike.
//
// A streamed clip (AudioClip::stream) plays as a silent chunk on its channel with an
// effect that writes the stream's frames over it as the mixer goes, so channels, volume,
// mute and pauses treat it as any other sound, and no more than the mixer's buffer of it
// is ever held.
//
// The device is asked for buffers of kChunkFrames, the mixer's chunk: a sound started
// waits at most that long for the next buffer. Every buffer the mixer hands over is timed
// (UnderrunCounter); at the end the log says how many underruns there were. Made with
// timesSounds, it also notes when each sound's first audible sample went to the device
// (SoundTimes) and logs those times at the end, for the latency benchmark.
//
// When no audio device opens (no sound hardware, a server, a container) the backend says
// so once in the log and runs silent: every call is a quiet no-op. One instance at a time:
// SDL_mixer's state is global.
class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int kChannels = 24;
    // 11.6 ms at 44,100 Hz; the page's SDL audio (the fallback where no audio worklet runs)
    // is fed from the page's own thread between frames and keeps a longer buffer.
#if defined(__EMSCRIPTEN__)
    static constexpr int kChunkFrames = 1024;
#else
    static constexpr int kChunkFrames = 512;
#endif

    explicit SdlAudioBackend(bool timesSounds = false);
    ~SdlAudioBackend() override;
    // Loads SDL_mixer ahead of the first backend, from any thread (a backend made later
    // finds it loaded; one made meanwhile waits for it).
    static void Preload();
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool IsOpen() const { return open_; }
    // The buffers handed to the device so far and the gaps between them.
    const UnderrunCounter& Underruns() const { return underruns_; }

    void Play(AudioSourceId source, const std::shared_ptr<const AudioClip>& clip, bool loop,
              SourceLevel level) override;
    void Pause(AudioSourceId source) override;
    void Resume(AudioSourceId source) override;
    void Stop(AudioSourceId source) override;
    bool IsPlaying(AudioSourceId source) const override;
    void PlayOneShot(AudioSourceId source, const std::shared_ptr<const AudioClip>& clip, float volumeScale,
                     SourceLevel level) override;
    void SetMute(AudioSourceId source, bool muted) override;
    void SetVolume(AudioSourceId source, float volume) override;
    void Release(AudioSourceId source) override;
    void PauseAll(bool paused) override;

private:
    static constexpr int kMusicChannel = 0;

    // What we last started on a channel; it holds while the mixer says the channel plays.
    struct Channel {
        AudioSourceId source = 0;
        float scale = 1;
        bool main = false;
        bool pausedBySource = false;
        std::shared_ptr<std::atomic<bool>> heard;  // a streamed clip's, shared with the mixer's thread
    };
    struct CachedChunk {
        std::shared_ptr<const AudioClip> clip;
        Mix_Chunk* chunk;
    };

    bool Open();
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    void FreeUnusedChunks();
    bool Sounding(int channel) const;
    int MainChannel(AudioSourceId source) const;
    int ChannelFor(AudioSourceId source, bool loop);
    void Start(int channel, const std::shared_ptr<const AudioClip>& clip, Mix_Chunk* chunk, bool loop, Channel use);
    // The silent chunk streamed clips play on.
    Mix_Chunk* Carrier();
    void ApplyVolume(int channel);
    void ApplyPause(int channel);
    template <class F>
    void ForEachChannelOf(AudioSourceId source, F&& apply);
    // From the mixer's thread, each buffer once it is mixed.
    static void HandOver(void* backend, Uint8* buffer, int bytes);
    void TimeFirstSound(int channel, const AudioClip& clip);
    void TellTheEnd() const;

    const MixerLibrary* mixer_ = nullptr;
    bool subsystem_ = false;  // SDL's audio subsystem is ours to shut down
    bool open_ = false;
    bool allPaused_ = false;
    bool saidBusy_ = false;
    std::vector<Channel> channels_;
    std::map<AudioSourceId, SourceLevel> levels_;
    std::map<const AudioClip*, CachedChunk> chunks_;
    Mix_Chunk* carrier_ = nullptr;
    std::vector<std::int16_t> silence_;
    UnderrunCounter underruns_;
    std::unique_ptr<SoundTimes> soundTimes_;  // only when timing sounds
};

} // namespace engine
