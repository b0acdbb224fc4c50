#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/OldestWins.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace engine {
class Runtime;
}

namespace QuillmereGames {

// The one place where the game makes sound. A single AudioSource on the manager's own
// object plays the looping background music and, mixed over it, every one-shot effect.
// At most 7 copies of one sound are counted as playing at a time; each further copy plays
// quieter (1, 1/2 ... 1/7), and a copy stops being counted after 70 % of its clip, in
// scaled game time. Two switches live in the preference store and are read on every
// query: "MutePreference" (1 muted, 0 or absent not) and "MusicPreference" (0 off, 1 or
// absent on). Muting silences music and effects alike, since they share the source.
//
// One manager serves the whole run of the program: the first one survives scene loads,
// and one that arrives with a later load destroys its own object at once. Before its
// first frame the manager applies the stored mute switch to its source. Missing pieces
// (a sound without a clip, an object without an AudioSource) make it silent, never fail.
class SoundManager : public engine::Cloneable<SoundManager, engine::Behaviour> {
public:
    // One named sound: its clip and how many of its copies are counted as playing (only
    // the manager's own play requests change the count).
    struct Sound {
        std::shared_ptr<const engine::AudioClip> clip;
        int simultaneousPlayCount = 0;
    };

    using OnMuteStatusChanged = engine::Event<bool>;
    using OnMusicStatusChanged = engine::Event<bool>;

    // The surviving manager; null before one exists.
    static SoundManager* Instance() { return instance_.Get(); }
    // Takes each sound's clip from engine::ClipLibrary by its name; done when the manager is
    // made, and again by a program that makes the sounds later (the web page). A sound whose
    // clip is missing from a library that holds others is a warning; an empty library means
    // the sounds are still to come.
    void FillFromClipLibrary();

    // Raised by ToggleMute with the new state (isMuted), by ToggleMusic with the new one (isOn).
    inline static OnMuteStatusChanged MuteStatusChanged;
    inline static OnMusicStatusChanged MusicStatusChanged;

    // Makes the manager's object, named "SoundManager", with an AudioSource and the twelve
    // sounds filled from engine::ClipLibrary by their names in sound/SoundNames.h (a name
    // the library lacks leaves that sound silent, with one warning listing them). For a
    // scene builder: in a later load the manager made here destroys itself on waking.
    static SoundManager& CreateIn(engine::Runtime& runtime);

    Sound background;   // the music, played looping
    Sound button;
    Sound throwKnife;
    Sound hitTarget;
    Sound hitCoin;
    Sound finishState;
    Sound bossExplode;
    Sound gameOver;
    Sound rewarded;
    Sound unlock;
    Sound tick;         // each second of the revive offer's countdown
    Sound loseStage;    // the failure cue, once the failed knife is out of view
    Sound gameOverTune;  // the game over, as its panel comes up

    // The source on the manager's own object, looked up when first needed (and again in a
    // copy, which must not play through its original's); null when it has none.
    engine::AudioSource* AudioSource() const;

    // Plays one copy of one of this manager's own sounds (the request, which runs on the
    // manager's object and so outlives the caller's scene, keeps a reference to it) over
    // whatever the source plays. The copy's volume scale is maxVolumeScale, divided by the
    // number of copies then counted when autoScaleVolume is on. Nothing plays, and nothing
    // is counted, past 7 copies or without a clip or a source. A copy cut short (the
    // manager's object deactivated) stops being counted at once.
    void PlaySound(Sound& sound, bool autoScaleVolume = true, float maxVolumeScale = 1.0f);
    // PlaySound of one of the manager's sounds with the default options, when a manager
    // exists: a request made while there is none plays nothing.
    static void PlayIfPresent(Sound SoundManager::*sound);

    // Starts the music's clip from its beginning unless music is off (or it has no clip).
    void PlayMusic(const Sound& music, bool loop = true);
    // Pause only acts on playing music and Resume only on paused music.
    void PauseMusic();
    void ResumeMusic();
    void StopMusic();

    bool IsMuted() const;
    bool IsMusicOff() const;
    // Stores the other state, announces it and applies it to the source.
    void ToggleMute();
    // Stores the other state; pauses playing music or resumes paused music (stopped music
    // waits for the next PlayMusic); then announces the new state.
    void ToggleMusic();

    void Awake() override;
    void Start() override;

private:
    enum class PlayingState { Playing = 0, Paused = 1, Stopped = 2 };

    static constexpr const char* MUTE_PREF_KEY = "MutePreference";
    static constexpr int MUTED = 1;
    static constexpr int UN_MUTED = 0;
    static constexpr const char* MUSIC_PREF_KEY = "MusicPreference";
    static constexpr int MUSIC_OFF = 0;
    static constexpr int MUSIC_ON = 1;
    // Past this many counted copies a request is dropped.
    static constexpr int kMaxSimultaneousCopies = 7;
    static constexpr float kCountedShareOfClip = 0.7f;

    inline static engine::OldestWins<SoundManager, engine::NewcomerRemoval::AtOnce> instance_;

    void SetMute(bool isMuted);
    engine::Sequence CRPlaySound(Sound& sound, bool autoScaleVolume, float maxVolumeScale);

    mutable engine::Ref<engine::AudioSource> audioSource;
    PlayingState musicState = PlayingState::Stopped;
};

} // namespace QuillmereGames
