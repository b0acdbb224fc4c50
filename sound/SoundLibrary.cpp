#include "sound/SoundLibrary.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
#include "sound/effects/GameOverTuneSound.h"
#include "sound/effects/LoseStageSound.h"
#include "sound/effects/TickSound.h"
#include "sound/effects/UnlockSound.h"
#include "sound/kit/ClipWriter.h"
#include "sound/kit/EdgeFade.h"
#include "sound/kit/EffectStream.h"
#include "sound/music/TuneStream.h"

namespace sound {

namespace {

using Maker = std::function<engine::AudioClip()>;

// An effect, faded in and out over a few milliseconds so it starts and stops without a
// click, made when first played.
Maker Effect(std::string_view name, StereoBuffer (*render)()) {
    return [name, render] {
        engine::AudioClip clip;
        clip.name = std::string(name);
        clip.stream = std::make_shared<EffectStream>([name, render] {
            StereoBuffer mix = render();
            EdgeFade(0.002f, 0.015f).ApplyTo(mix);
            return ClipWriter::Write(std::string(name), mix).samples;
        });
        return clip;
    };
}

// The tune is a stream, made as it plays; each effect is made whole when first played.
const std::vector<Maker>& Makers() {
    static const std::vector<Maker> makers{
        [] { return TuneStream::Clip(std::string(names::kBackground)); },
        Effect(names::kButton, ButtonSound::Render),
        Effect(names::kThrowKnife, ThrowKnifeSound::Render),
        Effect(names::kHitTarget, HitTargetSound::Render),
        Effect(names::kHitCoin, HitCoinSound::Render),
        Effect(names::kFinishState, FinishStateSound::Render),
        Effect(names::kBossExplode, BossExplodeSound::Render),
        Effect(names::kGameOver, GameOverSound::Render),
        Effect(names::kRewarded, RewardedSound::Render),
        Effect(names::kUnlock, UnlockSound::Render),
        Effect(names::kTick, TickSound::Render),
        Effect(names::kLoseStage, LoseStageSound::Render),
        Effect(names::kGameOverTune, GameOverTuneSound::Render)};
    return makers;
}

} // namespace

// The clips are registered at once; what they need is made as they play.
void SoundLibrary::BuildAll() {
    for (const Maker& make : Makers()) engine::ClipLibrary::Add(make());
}

std::size_t SoundLibrary::Count() { return Makers().size(); }

void SoundLibrary::Build(std::size_t index) { engine::ClipLibrary::Add(Makers().at(index)()); }

void SoundLibrary::PrepareStreams() {
    if (auto music = engine::ClipLibrary::Find(std::string(names::kBackground)); music && music->stream)
        music->stream->Prepare();
}

} // namespace sound
