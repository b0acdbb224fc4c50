/*
 * Runs delayed requests to the sound manager as sequences on the caller's behaviour. A Start and a
 * Stop do not cancel each other, so the one whose wait ends last decides.
 */
#include "audio/MusicCue.h"

#include "audio/SoundManager.h"
#include "engine/core/Behaviour.h"

using QuillmereGames::SoundManager;

void MusicCue::Start(engine::Behaviour& owner, float delay) { owner.StartSequence(PlayBackgroundMusic(delay)); }

void MusicCue::Stop(engine::Behaviour& owner, float delay) { owner.StartSequence(PauseBackgroundMusic(delay)); }

engine::Sequence MusicCue::PlayBackgroundMusic(float delay) {
    co_await engine::Wait(delay);
    // Looked up after the wait, so a manager made during the delay is found.
    SoundManager* sounds = SoundManager::Instance();
    if (sounds && sounds->background.clip) sounds->PlayMusic(sounds->background, true);
}

engine::Sequence MusicCue::PauseBackgroundMusic(float delay) {
    co_await engine::Wait(delay);
    SoundManager* sounds = SoundManager::Instance();
    if (sounds && sounds->background.clip) sounds->StopMusic();
}
