#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/NewestWins.h"
#include "engine/core/ProcessValue.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/ui/PixelRect.h"
#include "engine/ui/UiInsets.h"
#include "field/EffectPool.h"
#include "field/LerpType.h"
#include "game/BossStateConfig.h"
#include "game/GameHud.h"
#include "game/GameState.h"
#include "game/NormalStateConfig.h"
#include "game/StageCatalogue.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}
class TargetController;
class DynamicKnifeController;
class StageSelector;

// The game controller of one load of the gameplay scene: the play phase and its event, the
// throw input behind the touch lock, the layout of the stage and its outcomes. It owns the
// effect pools (field/EffectPool) and the music cues (audio/MusicCue), which run on its
// object and so end with the load, and tells the screens through the GameHud the scene hands
// it. The newest controller wins (NewestWins).
class GameManager : public engine::Cloneable<GameManager, engine::Behaviour> {
public:
    static GameManager* Instance() { return instance_.Get(); }
    // Raised with the new phase on every real change of the phase, inside the write.
    inline static engine::Event<::GameState> GameStateChanged;
    // False on the first load of a run of the program, true once a stage has ended
    // (EngineContext::Reset() makes it false again).
    static bool IsRestart() { return isRestart_; }
    // The next load plays today's challenge (DailyChallenge) in place of the next stage, at
    // once; a challenge stage ends back on the title when cleared, and offers no continue.
    void PlayChallenge();
    bool IsChallenge() const { return isChallenge; }
    // The coins the last clear of the challenge paid, which the title it ends on shows
    // arriving; 0 once taken (or when it paid none).
    static int TakeChallengePayout();

    // --- designer settings
    // Above 0, every load plays the normal stage with this number. Set 0 to disable.
    int testingNormalState = 0;
    // Above 0 (and no normal test), every load plays the boss with this FinishedState.
    int testingBossState = 0;
    // Gameplay config
    float knifeDelayTime = 0.05f;
    float knifeUpSpeed = 100;
    engine::Color knifeDisableColor = engine::Color::Clear();
    engine::Color knifeEnableColor = engine::Color::Clear();
    float reviveWaitTime = 4;
    // The designer's stages, held, not copied, at every stage change: the scene gives the
    // shipped catalogue (made once for the program's life), a test its own. None: no stages.
    std::shared_ptr<const StageCatalogue> stages;
    // Gameplay references
    TargetController* targetControl = nullptr;
    // The backdrop behind the field, which a normal stage's record may dress.
    engine::SpriteRenderer* backdropRenderer = nullptr;
    engine::SceneObject* knifeCountUI = nullptr;
    engine::SceneObject* coinTemplate = nullptr;
    engine::SceneObject* staticKnifeTemplate = nullptr;
    engine::SceneObject* dynamicKnifeTemplate = nullptr;
    engine::SceneObject* obstacleTemplate = nullptr;
    engine::SceneObject* knifeImgTemplate = nullptr;
    engine::SceneObject* hitTargetParticleTemplate = nullptr;
    engine::SceneObject* coinExplodeParticleTemplate = nullptr;
    engine::SceneObject* bossExplodeParticleTemplate = nullptr;
    // The screens' side of the stage: knife icons, boss name, the game-over panel.
    engine::Ref<GameHud> hud;

    // --- properties
    ::GameState GameState() const { return gameState; }
    float TargetRotatingSpeed() const { return targetRotatingSpeed; }
    const std::vector<LerpType>& ListLerpType() const { return listLerpType; }
    bool IsRevived() const { return isRevived; }
    bool IsBossState() const { return isBossState; }
    // The boss of the stage being fought (empty on a normal stage), for its entry card.
    const std::string& BossPicture() const { return bossPicture; }
    const std::string& BossName() const { return bossName; }
    const std::string& BossLine() const { return bossLine; }
    // The way of playing of the boss (or challenge) fought; None on a plain stage.
    BossBehaviour Behaviour() const { return bossBehaviour; }

    // --- read side of the stage, for the screens and tests
    int KnifeCount() const { return knifeCount; }
    bool TouchLocked() const { return disableTouch; }
    engine::Vec2 KnifePosition() const { return knifePosition; }
    const std::vector<engine::Vec2>& FreeRimPositions() const { return listTargetPos; }
    const std::vector<engine::Ref<DynamicKnifeController>>& Knives() const { return listDynamicKnifeControl; }
    DynamicKnifeController* CurrentKnife() const { return currentDynamicKnifeControl.Get(); }
    std::size_t HitEffectPoolSize() const { return listHitTargetParticle.size(); }
    std::size_t CoinEffectPoolSize() const { return listcoinExplodeParticle.size(); }

    // --- play
    void PlayingGame();
    void LoadScene(std::string sceneName, float delay);

    // --- stage layout
    void PrepareGame();
    // Reward coins fly up, one a frame after `delay` seconds, with the game-over panel out of
    // their way: only the picture of a payout the caller has credited already.
    void CreateCoinsForReward(int coinNumber, float delay);

    // --- stage outcomes
    void MoveKnifeToKnifePosition();
    bool IsOutOfKnifeCount() const { return knifeCount == 0; }
    void FinishState();
    void GameOver();
    // A failed knife has left the screen: the revive offer when the stage has not been
    // continued and there are screens to make it, else the game over.
    void LoseStage();
    void Revive();
    void SetContinueGame();

    // --- effects
    void PlayHitTargetParticle(engine::Vec2 pos);
    // A thrown knife has stuck: the boss's behaviour answers it.
    void KnifeStuck();
    void PlayCoinExplodeParticle(engine::Vec2 pos);
    void PlayBossExplodeParticle(engine::Vec2 pos);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    inline static engine::NewestWins<GameManager> instance_;
    inline static engine::ProcessValue<bool> isRestart_{false};
    inline static engine::ProcessValue<bool> isPlayMusic{false};
    inline static engine::ProcessValue<bool> challengeNext_{false};
    inline static engine::ProcessValue<int> challengePayout_{0};

    void SetGameState(::GameState value);
    engine::Sequence EnableTouch(float delay);
    engine::Sequence LoadingScene(std::string sceneName, float delay);

    bool KnifeInPlace() const;

    const StageCatalogue& Stages() const;
    // The stage choice over the catalogue's lists, which it refers to, not copies.
    StageSelector Selector() const;
    void DressKnifeTemplate();
    void ComputeKnifePosition();
    void FollowTheScreen();
    void HandleState(const StageSelector& selector);
    void CreateState(NormalStateConfig o);
    void CreateBossState(BossStateConfig o);
    void CreateBossStage(const BossStateConfig& o);
    void CreateShield(int turn, int places);
    void CreateChallenge();
    void EndChallenge(bool cleared);
    void CreateKnifeCountImages();
    void CreateKnives();
    void ComputeRimPositions();
    engine::Sequence CreateObjects(int coinNumber, int staticKnifeNumber, int obstacleNumber);
    engine::Sequence CreateLayout(RimLayout layout, int turn);
    engine::SceneObject* TemplateFor(char place) const;
    void PlaceOnRim(engine::SceneObject* objectTemplate);
    engine::SceneObject* PlaceNear(engine::SceneObject* objectTemplate, int place);
    engine::SceneObject* PlaceAt(engine::SceneObject* objectTemplate, std::size_t index);
    static void ShowPicture(engine::SceneObject& placed, const std::string& picture);
    void EndLayout();
    engine::Sequence CreatingCoins(int coinNumber, float delay);

    void ReportClear() const;
    void StartBackgroundMusic(float delay);
    void StopBackgroundMusic(float delay);

    float targetRotatingSpeed = 0;
    std::string obstacleSprite;  // the stage's obstacle picture; empty: the template's
    BossBehaviour bossBehaviour = BossBehaviour::None;
    int stageKnives = 0;   // the knives the stage began with
    float speedCap = 0;    // the fastest mean speed the stage's curves allow under the cap
    std::vector<LerpType> listLerpType;
    bool isRevived = false;
    bool isBossState = false;
    bool isChallenge = false;
    // The local day whose challenge is in play: a clear or loss after midnight is that day's.
    std::int64_t challengeDay = 0;
    // The boss's picture, which names the skin its first defeat gives.
    std::string bossPicture;
    std::string bossName;
    std::string bossLine;
    ::GameState gameState = ::GameState::GameOver;
    std::vector<engine::Vec2> listTargetPos;
    std::vector<engine::Ref<DynamicKnifeController>> listDynamicKnifeControl;
    EffectPool listHitTargetParticle;
    EffectPool listcoinExplodeParticle;
    engine::Ref<DynamicKnifeController> currentDynamicKnifeControl;
    engine::Vec2 knifePosition;
    // The screen and safe area knifePosition was computed for.
    engine::PixelRect laidOutScreen;
    engine::UiInsets laidOutSafeArea;
    // The current knife has been brought up and not thrown: it waits at knifePosition, or
    // is on its way there.
    bool knifeWaiting = false;
    int knifeCount = 0;
    bool disableTouch = false;
    // The stage number a game over reset, for a continue to play on under it.
    int stateAtLoss = 0;
};
