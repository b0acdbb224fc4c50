/*
 * Turns play requests into calls on one shared source, under two stored switches for mute and
 * music. An effect goes from PlaySound into the CRPlaySound sequence, which checks the sound's
 * count, plays the clip as a one-shot and holds its count through a CountedCopy until a wait ends.
 * Music goes through PlayMusic, and musicState records whether a later pause or resume may act.
 * The toggles write the preference first and then bring the source into line.
 */
#include "audio/SoundManager.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/prefs/Preferences.h"
#include "sound/SoundNames.h"

namespace QuillmereGames {

namespace {

// Gives a counted copy back when its request ends: after its share of the clip, or when the
// manager's object stops running it (deactivated or destroyed), so no count is ever lost.
class CountedCopy {
public:
    explicit CountedCopy(int& count) : count_(count) { ++count_; }
    ~CountedCopy() { --count_; }
    // Copying is barred because each copy's destructor would lower the count again for a single
    // increment.
    CountedCopy(const CountedCopy&) = delete;
    CountedCopy& operator=(const CountedCopy&) = delete;

private:
    int& count_;
};

} // namespace

SoundManager& SoundManager::CreateIn(engine::Runtime& runtime) {
    engine::SceneObject& object = runtime.Create("SoundManager");
    object.AddComponent<engine::AudioSource>();
    SoundManager& manager = object.AddComponent<SoundManager>();
    manager.FillFromClipLibrary();
    return manager;
}

void SoundManager::FillFromClipLibrary() {
    // The array's size must match its rows: a spare place would hold a null member pointer, which
    // the loop below would follow.
    const std::array<std::pair<std::string_view, Sound SoundManager::*>, 13> sounds{{
        {sound::names::kBackground, &SoundManager::background},
        {sound::names::kButton, &SoundManager::button},
        {sound::names::kThrowKnife, &SoundManager::throwKnife},
        {sound::names::kHitTarget, &SoundManager::hitTarget},
        {sound::names::kHitCoin, &SoundManager::hitCoin},
        {sound::names::kFinishState, &SoundManager::finishState},
        {sound::names::kBossExplode, &SoundManager::bossExplode},
        {sound::names::kGameOver, &SoundManager::gameOver},
        {sound::names::kRewarded, &SoundManager::rewarded},
        {sound::names::kUnlock, &SoundManager::unlock},
        {sound::names::kTick, &SoundManager::tick},
        {sound::names::kLoseStage, &SoundManager::loseStage},
        {sound::names::kGameOverTune, &SoundManager::gameOverTune},
    }};
    std::string missing;
    // Only the clip is replaced, so counts held by copies still playing survive a second fill.
    for (const auto& [name, member] : sounds) {
        (this->*member).clip = engine::ClipLibrary::Find(std::string(name));
        if (!(this->*member).clip) missing += (missing.empty() ? "'" : ", '") + std::string(name) + "'";
    }
    if (!missing.empty() && engine::ClipLibrary::Count() > 0)
        engine::Log::Warning("SoundManager: no clip for " + missing + "; those sounds stay silent");
}

void SoundManager::Awake() { instance_.Take(*this); }

void SoundManager::Start() { SetMute(IsMuted()); }

engine::AudioSource* SoundManager::AudioSource() const {
    // Comparing owners catches a reference that was copied along with the component and still
    // points at another object's source.
    if (!audioSource || &audioSource->Object() != &Object())
        audioSource.Reset(Object().GetComponent<engine::AudioSource>());
    return audioSource.Get();
}

void SoundManager::PlayIfPresent(Sound SoundManager::*sound) {
    if (SoundManager* manager = Instance()) manager->PlaySound(manager->*sound);
}

void SoundManager::PlaySound(Sound& sound, bool autoScaleVolume, float maxVolumeScale) {
    StartSequence(CRPlaySound(sound, autoScaleVolume, maxVolumeScale));
}

// The clip is held for the whole request, so a sound given another clip meanwhile still
// releases its count after the share of the clip that played.
engine::Sequence SoundManager::CRPlaySound(Sound& sound, bool autoScaleVolume, float maxVolumeScale) {
    const std::shared_ptr<const engine::AudioClip> clip = sound.clip;
    engine::AudioSource* source = AudioSource();
    // Tested before anything is counted, so a dropped request leaves the count as it was: with six
    // counted a seventh plays, with seven the next is refused.
    if (sound.simultaneousPlayCount >= kMaxSimultaneousCopies || !clip || !source) co_return;
    CountedCopy copy(sound.simultaneousPlayCount);
    // Read after the increment, so it includes this copy: when two are already counted, the third
    // gets maxVolumeScale / 3.
    const int count = sound.simultaneousPlayCount;
    float volumeScale = maxVolumeScale;
    if (autoScaleVolume && count > 0) volumeScale = maxVolumeScale / static_cast<float>(count);
    source->PlayOneShot(clip, volumeScale);
    // The copy stays counted across this wait, 1.4 seconds for a 2-second clip; its destructor
    // lowers the count when the sequence ends.
    co_await engine::Wait(kCountedShareOfClip * clip->LengthSeconds());
}

void SoundManager::PlayMusic(const Sound& music, bool loop) {
    engine::AudioSource* source = AudioSource();
    // A refused call leaves musicState alone, so music that was stopped stays stopped, and
    // switching it on later does not start this clip.
    if (IsMusicOff() || !music.clip || !source) return;
    source->SetClip(music.clip);
    source->SetLoop(loop);
    source->Play();
    musicState = PlayingState::Playing;
}

void SoundManager::PauseMusic() {
    if (musicState != PlayingState::Playing) return;
    if (engine::AudioSource* source = AudioSource()) source->Pause();
    musicState = PlayingState::Paused;
}

void SoundManager::ResumeMusic() {
    if (musicState != PlayingState::Paused) return;
    if (engine::AudioSource* source = AudioSource()) source->UnPause();
    musicState = PlayingState::Playing;
}

void SoundManager::StopMusic() {
    // Acts in any state, so paused music is stopped too, and ResumeMusic then does nothing until
    // PlayMusic has run again.
    if (engine::AudioSource* source = AudioSource()) source->Stop();
    musicState = PlayingState::Stopped;
}

bool SoundManager::IsMuted() const {
    return engine::Preferences::Current().GetInt(MUTE_PREF_KEY, UN_MUTED) == MUTED;
}

bool SoundManager::IsMusicOff() const {
    return engine::Preferences::Current().GetInt(MUSIC_PREF_KEY, MUSIC_ON) == MUSIC_OFF;
}

void SoundManager::ToggleMute() {
    const bool isMuted = !IsMuted();
    engine::Preferences::Current().SetInt(MUTE_PREF_KEY, isMuted ? MUTED : UN_MUTED);
    // The preference is already stored here, so a listener that calls IsMuted gets the new state,
    // though the source changes only on the next line.
    MuteStatusChanged.Raise(isMuted);
    SetMute(isMuted);
}

void SoundManager::ToggleMusic() {
    // The new state is on exactly when the stored one is off, so the old answer serves as the new
    // value without a negation.
    const bool isOn = IsMusicOff();
    engine::Preferences::Current().SetInt(MUSIC_PREF_KEY, isOn ? MUSIC_ON : MUSIC_OFF);
    if (isOn)
        ResumeMusic();
    else
        PauseMusic();
    MusicStatusChanged.Raise(isOn);
}

void SoundManager::SetMute(bool isMuted) {
    if (engine::AudioSource* source = AudioSource()) source->SetMute(isMuted);
}

} // namespace QuillmereGames
