#include "sound/SoundLibrary.h"

#include <string>
#include <string_view>

#include "engine/audio/ClipLibrary.h"
#include "sound/SoundNames.h"
#include "sound/effects/BossExplodeSound.h"
#include "sound/effects/ButtonSound.h"
#include "sound/effects/FinishStateSound.h"
#include "sound/effects/GameOverSound.h"
#include "sound/effects/HitCoinSound.h"
#include "sound/effects/HitTargetSound.h"
#include "sound/effects/RewardedSound.h"
#include "sound/effects/ThrowKnifeSound.h"
#include "sound/effects/TickSound.h"
#include "sound/effects/UnlockSound.h"
#include "sound/kit/ClipWriter.h"
#include "sound/kit/EdgeFade.h"
#include "sound/music/BackgroundMusic.h"

namespace sound {

namespace {

void AddEffect(std::string_view name, StereoBuffer mix) {
    EdgeFade(0.002f, 0.015f).ApplyTo(mix);
    engine::ClipLibrary::Add(ClipWriter::Write(std::string(name), mix));
}

} // namespace

void SoundLibrary::BuildAll() {
    engine::ClipLibrary::Add(ClipWriter::Write(std::string(names::kBackground), BackgroundMusic::Render()));
    AddEffect(names::kButton, ButtonSound::Render());
    AddEffect(names::kThrowKnife, ThrowKnifeSound::Render());
    AddEffect(names::kHitTarget, HitTargetSound::Render());
    AddEffect(names::kHitCoin, HitCoinSound::Render());
    AddEffect(names::kFinishState, FinishStateSound::Render());
    AddEffect(names::kBossExplode, BossExplodeSound::Render());
    AddEffect(names::kGameOver, GameOverSound::Render());
    AddEffect(names::kRewarded, RewardedSound::Render());
    AddEffect(names::kUnlock, UnlockSound::Render());
    AddEffect(names::kTick, TickSound::Render());
}

} // namespace sound
