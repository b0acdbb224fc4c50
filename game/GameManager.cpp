#include "game/GameManager.h"

#include <algorithm>
#include <optional>

#include "ads/AdsManager.h"
#include "art/PictureNames.h"
#include "audio/MusicCue.h"
#include "audio/SoundManager.h"
#include "economy/CharacterManager.h"
#include "economy/ChallengeRecord.h"
#include "economy/CoinManager.h"
#include "economy/DailyMissions.h"
#include "economy/PlayReport.h"
#include "economy/SkinGoals.h"
#include "engine/core/Check.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "field/CoinController.h"
#include "field/DynamicKnifeController.h"
#include "field/TargetController.h"
#include "game/DailyChallenge.h"
#include "game/RimGeometry.h"
#include "game/StageCatalogueValidator.h"
#include "game/StageSelector.h"
#include "game/StateManager.h"

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using QuillmereGames::ChallengeRecord;
using QuillmereGames::DailyMissions;
using QuillmereGames::SoundManager;
using QuillmereGames::StateManager;

namespace {

constexpr float kPrepareTouchLock = 1.0f;
constexpr float kTouchAfterMove = 0.01f;
constexpr float kMusicDelay = 0.5f;
constexpr float kKnifeInPlaceTolerance = 1e-3f;
constexpr float kSpeedUpPerKnife = 1.06f;
constexpr float kSecondPhaseSpeed = 1.3f;
// A shielded boss guards three neighbouring rim places, a walled one all but six, with
// guard plates.
constexpr int kShieldPlaces = 3;
constexpr int kGapPlaces = 6;

// The viewport point at depth 0 in world terms; the origin when there is no camera.
Vec3 ViewportToWorld(float x, float y) {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->ViewportToWorldPoint({x, y, 0}) : Vec3{};
}

int ObjectCountDraw(float frequency, int min, int max) {
    return engine::Random::Value() <= frequency ? engine::Random::Range(min, max) : 0;
}

// A tap off the buttons, or a throw key (Space, Enter, Up, a controller's A), which takes
// the tap's path and rules. A game held still (paused, in the background) takes none.
bool ThrowAsked() {
    using engine::Input;
    using engine::Key;
    if (engine::Time::TimeScale() == 0) return false;
    return Input::PointerPressed() || Input::KeyPressed(Key::Space) || Input::KeyPressed(Key::Enter) ||
           Input::KeyPressed(Key::Up) || Input::KeyPressed(Key::ControllerA);
}

} // namespace

// ----- lifecycle

void GameManager::Awake() { instance_.Take(*this); }

void GameManager::Start() {
    engine::Time::SetTargetFrameRate(60);
    PrepareGame();
}

// ----- the phase and the throw

void GameManager::SetGameState(::GameState value) {
    if (value == gameState) return;
    gameState = value;
    GameStateChanged.Raise(value);
}

void GameManager::Update() {
    if (gameState == ::GameState::Playing) PlayReport::PlayedFor(engine::Time::DeltaTime());
    FollowTheScreen();
    if (gameState != ::GameState::Playing || !ThrowAsked() || disableTouch) return;
    // A lock opened by the stage preparation's timer while a knife flies must not throw
    // that knife again: only a knife waiting at the throwing position is thrown.
    if (!KnifeInPlace()) return;
    SoundManager::PlayIfPresent(&SoundManager::throwKnife);
    disableTouch = true;
    knifeWaiting = false;
    --knifeCount;
    currentDynamicKnifeControl->MoveUp(knifeUpSpeed);
    PlayReport::Tell(PlayFact::KnifeThrown);
    if (GameHud* screens = hud.Get()) screens->UpdateKnifesImg(knifeCount, knifeDisableColor, knifeEnableColor);
}

bool GameManager::KnifeInPlace() const {
    DynamicKnifeController* knife = currentDynamicKnifeControl.Get();
    if (!knife || !knife->Object().ActiveInHierarchy()) return false;
    return Vec2::Distance(knife->Object().Position().xy(), knifePosition) <= kKnifeInPlaceTolerance;
}

engine::Sequence GameManager::EnableTouch(float delay) {
    co_await engine::Wait(delay);
    disableTouch = false;
}

void GameManager::PlayingGame() {
    SetGameState(::GameState::Playing);
    if (StateManager* progress = StateManager::Instance())
        PlayReport::Tell(PlayFact::StageReached, progress->CurrentState());
    if (!isPlayMusic) {
        isPlayMusic = true;
        StartBackgroundMusic(kMusicDelay);
    }
    MoveKnifeToKnifePosition();
}

void GameManager::PlayChallenge() {
    challengeNext_ = true;
    isRestart_ = true;
    LoadScene(engine::Scenes::ActiveName(), 0);
}

void GameManager::LoadScene(std::string sceneName, float delay) { StartSequence(LoadingScene(std::move(sceneName), delay)); }

engine::Sequence GameManager::LoadingScene(std::string sceneName, float delay) {
    co_await engine::Wait(delay);
    engine::Scenes::Load(sceneName);
}

// ----- stage layout

const StageCatalogue& GameManager::Stages() const {
    static const StageCatalogue none;
    return stages ? *stages : none;
}

StageSelector GameManager::Selector() const { return {Stages(), testingNormalState, testingBossState}; }

void GameManager::PrepareGame() {
    SetGameState(::GameState::Prepare);
    DressKnifeTemplate();
    isRevived = false;
    isBossState = false;
    bossPicture.clear();
    bossName.clear();
    bossLine.clear();
    bossBehaviour = BossBehaviour::None;
    ComputeKnifePosition();
    ComputeRimPositions();
    const StageSelector selector = Selector();
    selector.InitialiseBossPoint();
    if (challengeNext_) CreateChallenge();
    else HandleState(selector);
    disableTouch = true;
    StartSequence(EnableTouch(kPrepareTouchLock));
}

void GameManager::DressKnifeTemplate() {
    CharacterManager* skins = CharacterManager::Instance();
    SceneObject* skin = skins ? skins->SelectedCharacter() : nullptr;
    SceneObject* knifeImage = skin ? skin->Child(0) : nullptr;
    auto* image = knifeImage ? knifeImage->GetComponent<engine::UiImage>() : nullptr;
    auto* renderer = dynamicKnifeTemplate ? dynamicKnifeTemplate->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (image && renderer) renderer->SetPicture(image->GetPicture());
}

// The waiting knife stands on the safe area's bottom edge, its handle clear of a phone's
// home indicator.
void GameManager::ComputeKnifePosition() {
    laidOutScreen = engine::UiCanvas::ScreenRect();
    laidOutSafeArea = engine::UiCanvas::SafeArea();
    const float screenHeight = laidOutScreen.height;
    const float inset = screenHeight > 0 ? laidOutSafeArea.bottom / screenHeight : 0;
    Vec3 bottom = ViewportToWorld(0.5f, inset);
    auto* box = dynamicKnifeTemplate ? dynamicKnifeTemplate->GetComponent<engine::BoxCollider>() : nullptr;
    float h = box ? box->Size().y : 0;
    knifePosition = {bottom.x, bottom.y + h * 0.5f};
}

// A turned phone or a resized window: the throwing position follows the new screen's bottom
// in the same frame, and so does a knife waiting there (or on its way up to it), which would
// otherwise wait off screen or over the hint for the rest of the stage.
void GameManager::FollowTheScreen() {
    if (engine::UiCanvas::ScreenRect() == laidOutScreen && engine::UiCanvas::SafeArea() == laidOutSafeArea) return;
    ComputeKnifePosition();
    DynamicKnifeController* knife = currentDynamicKnifeControl.Get();
    if (knifeWaiting && knife && knife->Object().ActiveInHierarchy()) knife->PlaceAt(knifePosition);
}

void GameManager::ComputeRimPositions() {
    ENGINE_CHECK(targetControl, "the GameManager has no target: the gameplay scene gives it targetControl");
    if (!targetControl) return;
    auto* circle = targetControl->Object().GetComponent<engine::CircleCollider>();
    std::vector<Vec2> rim = RimGeometry::Positions(targetControl->Object().Position().xy(), circle ? circle->Radius() : 0);
    listTargetPos.insert(listTargetPos.end(), rim.begin(), rim.end());
}

void GameManager::HandleState(const StageSelector& selector) {
    StageChoice choice = selector.HandleState();
    if (auto* normal = std::get_if<NormalStateConfig>(&choice)) CreateState(*normal);
    if (auto* boss = std::get_if<BossStateConfig>(&choice)) CreateBossState(*boss);
}

void GameManager::CreateState(NormalStateConfig o) {
    if (targetControl && !o.TargetSprite.empty()) targetControl->SetTargetSprite(o.TargetSprite);
    if (backdropRenderer && !o.BackdropSprite.empty()) backdropRenderer->SetPicture(o.BackdropSprite);
    knifeCount = engine::Random::Range(o.MinKnifeNumber, o.MaxKnifeNumber);
    CreateKnifeCountImages();
    listLerpType = o.LerpTypes;
    targetRotatingSpeed = static_cast<float>(engine::Random::Range(o.MinTargetRotatingSpeed, o.MaxTargetRotatingSpeed));
    CreateKnives();
    engine::Random::Seed(static_cast<std::uint32_t>(engine::Time::TickCount()));
    obstacleSprite = o.ObstacleSprite;
    if (!o.Layouts.empty() && engine::Random::Value() <= o.LayoutFrequency) {
        const RimLayout& layout = o.Layouts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(o.Layouts.size())))];
        StartSequence(CreateLayout(layout, engine::Random::Range(0, RimGeometry::kPlaces)));
        return;
    }
    int coins = ObjectCountDraw(o.CoinFrequency, o.minCoinNumber, o.maxCoinNumber);
    int staticKnives = ObjectCountDraw(o.StaticKnifeFrequency, o.minStaticKnifeNumber, o.maxStaticKnifeNumber);
    int obstacles = ObjectCountDraw(o.ObstacleFrequency, o.minObstacleNumber, o.maxObstacleNumber);
    StartSequence(CreateObjects(coins, staticKnives, obstacles));
}

void GameManager::CreateBossState(BossStateConfig o) {
    isBossState = true;
    bossPicture = o.BossSprite;
    CreateBossStage(o);
    StartSequence(CreateObjects(o.CoinNumber, o.StaticKnifeNumber, o.ObstacleNumber));
}

// Today's stage: a boss's look, counts and behaviour, played as no boss (no skin, no boss
// point) under the challenge's banner, its rim the day's layout.
void GameManager::CreateChallenge() {
    isChallenge = true;
    challengeDay = DailyMissions::Today();
    const ChallengeStage challenge = DailyChallenge::ForDay(challengeDay, Stages());
    CreateBossStage(challenge.Stage);
    StartSequence(CreateLayout(challenge.Layout, challenge.Turn));
}

// What a boss stage and the challenge share: the banner, the sky, the knives, the turning,
// the behaviour.
void GameManager::CreateBossStage(const BossStateConfig& o) {
    bossName = o.BossName;
    bossLine = o.BehaviourLine;
    bossBehaviour = o.Behaviour;
    if (GameHud* screens = hud.Get()) screens->SetBossBehaviour(o.BehaviourLine);
    if (targetControl && !o.BossSprite.empty()) targetControl->SetTargetSprite(o.BossSprite);
    if (backdropRenderer && !o.BackdropSprite.empty()) backdropRenderer->SetPicture(o.BackdropSprite);
    knifeCount = o.KnifeNumber;
    CreateKnifeCountImages();
    if (GameHud* screens = hud.Get()) screens->SetBossName(o.BossName);
    targetRotatingSpeed = static_cast<float>(engine::Random::Range(o.MinRotatingSpeed, o.MaxRotatingSpeed));
    listLerpType = o.LerpTypes;
    stageKnives = knifeCount;
    speedCap = std::max(StageCatalogueValidator::SpeedCap(listLerpType), targetRotatingSpeed);
    CreateKnives();
    if (bossBehaviour == BossBehaviour::ShieldedArc) CreateShield(engine::Random::Range(0, RimGeometry::kPlaces), kShieldPlaces);
    if (bossBehaviour == BossBehaviour::MovingGap)
        CreateShield(engine::Random::Range(0, RimGeometry::kPlaces), RimGeometry::kPlaces - kGapPlaces);
}

// A shield: obstacles on `places` neighbouring rim places from `turn` on, each showing a
// guard plate, so that together they read as one guard rather than as the stage's
// obstacles. The model player sees them as it sees any obstacle; on a boss whose obstacles
// slide, the shield slides with them.
void GameManager::CreateShield(int turn, int places) {
    if (!obstacleTemplate) return;
    for (int place = 0; place < places; ++place)
        if (SceneObject* shield = PlaceNear(obstacleTemplate, place + turn)) ShowPicture(*shield, art::PictureNames::GuardPlate);
}

void GameManager::CreateKnifeCountImages() {
    if (knifeImgTemplate && knifeCountUI) {
        for (int i = 0; i < knifeCount; ++i)
            SceneObject::Instantiate(*knifeImgTemplate, Vec3{}, Vec3{0, 0, 20}).SetParent(knifeCountUI, true);
    }
    if (GameHud* screens = hud.Get()) screens->UpdateKnifesImg(knifeCount, knifeDisableColor, knifeEnableColor);
}

// The knives wait inactive a tenth of the screen below its bottom edge.
void GameManager::CreateKnives() {
    ENGINE_CHECK(dynamicKnifeTemplate, "the GameManager has no knife template: the gameplay scene gives it dynamicKnifeTemplate");
    if (!dynamicKnifeTemplate) return;
    Vec3 spawn = ViewportToWorld(0.5f, -0.1f);
    for (int i = 0; i < knifeCount; ++i) {
        SceneObject& knife = SceneObject::Instantiate(*dynamicKnifeTemplate, spawn, Vec3{});
        listDynamicKnifeControl.emplace_back(knife.GetComponent<DynamicKnifeController>());
        knife.SetActive(false);
    }
}

// One object per frame: coins, then pre-stuck knives, then obstacles. Placing stops when
// the rim has no free position left.
engine::Sequence GameManager::CreateObjects(int coinNumber, int staticKnifeNumber, int obstacleNumber) {
    const std::pair<SceneObject*, int> kinds[] = {
        {coinTemplate, coinNumber}, {staticKnifeTemplate, staticKnifeNumber}, {obstacleTemplate, obstacleNumber}};
    for (const auto& [objectTemplate, count] : kinds) {
        for (int i = 0; i < count && !listTargetPos.empty(); ++i) {
            PlaceOnRim(objectTemplate);
            co_await engine::NextFrame();
        }
    }
    EndLayout();
}

// A designed layout, turned on by `turn` places, one object per frame in order of angle.
// A place already taken (or a rim without a target) is passed over.
engine::Sequence GameManager::CreateLayout(RimLayout layout, int turn) {
    for (std::size_t place = 0; place < layout.Places.size(); ++place) {
        SceneObject* objectTemplate = TemplateFor(layout.Places[place]);
        if (!objectTemplate || !PlaceNear(objectTemplate, static_cast<int>(place) + turn)) continue;
        co_await engine::NextFrame();
    }
    EndLayout();
}

SceneObject* GameManager::TemplateFor(char place) const {
    switch (place) {
    case RimLayout::kKnife: return staticKnifeTemplate;
    case RimLayout::kObstacle: return obstacleTemplate;
    case RimLayout::kCoin: return coinTemplate;
    default: return nullptr;
    }
}

// The object at the free rim position nearest to place `place` (counted counter-clockwise
// from straight up), when one lies within half a place of it; none otherwise.
SceneObject* GameManager::PlaceNear(SceneObject* objectTemplate, int place) {
    if (!targetControl) return nullptr;
    const float degrees = 90 + RimGeometry::kPlaceDegrees * static_cast<float>(place);
    const std::optional<std::size_t> index =
        RimGeometry::NearestFree(targetControl->Object().Position().xy(), listTargetPos, degrees);
    return index ? PlaceAt(objectTemplate, *index) : nullptr;
}

// A free rim position drawn at random.
void GameManager::PlaceOnRim(SceneObject* objectTemplate) {
    PlaceAt(objectTemplate, static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(listTargetPos.size()))));
}

// The object at that free position, facing outward, riding the target; the position is
// taken. An obstacle shows the stage's obstacle picture.
SceneObject* GameManager::PlaceAt(SceneObject* objectTemplate, std::size_t index) {
    Vec2 p = listTargetPos[index];
    listTargetPos.erase(std::find(listTargetPos.begin(), listTargetPos.end(), p));
    ENGINE_CHECK(objectTemplate && targetControl,
                 "the GameManager places a rim object with no template or target: the gameplay scene gives it both");
    if (!objectTemplate || !targetControl) return nullptr;
    SceneObject& target = targetControl->Object();
    float z = RimGeometry::OutwardAngle(target.Position().xy(), p);
    SceneObject& placed = SceneObject::Instantiate(*objectTemplate, Vec3{p.x, p.y, 0}, Vec3{0, 0, z});
    placed.SetParent(&target, true);
    if (objectTemplate == obstacleTemplate && !obstacleSprite.empty()) ShowPicture(placed, obstacleSprite);
    return &placed;
}

// The picture of a rim object's look (its child sprites).
void GameManager::ShowPicture(SceneObject& placed, const std::string& picture) {
    for (SceneObject* child : placed.Children())
        if (auto* sprite = child->GetComponent<engine::SpriteRenderer>()) sprite->SetPicture(picture);
}

// Once play has begun (the play button pressed during the placements) the target stays
// shown and play is not started a second time.
void GameManager::EndLayout() {
    if (gameState != ::GameState::Prepare) return;
    if (targetControl) targetControl->SetRenderers(false);
    if (isRestart_) PlayingGame();
}

void GameManager::CreateCoinsForReward(int coinNumber, float delay) {
    if (GameHud* screens = hud.Get()) screens->DisableGameOverUI();
    StartSequence(CreatingCoins(coinNumber, delay));
}

engine::Sequence GameManager::CreatingCoins(int coinNumber, float delay) {
    co_await engine::Wait(delay);
    float leftX = ViewportToWorld(0.4f, 0).x;
    float rightX = ViewportToWorld(0.9f, 0).x;
    float y = ViewportToWorld(0, 0).y;
    for (int i = 0; i < coinNumber && coinTemplate; ++i) {
        engine::Random::Seed(static_cast<std::uint32_t>(engine::Time::TickCount()));
        float x = engine::Random::Range(leftX, rightX);
        SceneObject& coin = SceneObject::Instantiate(*coinTemplate, Vec3{x, y, 0}, Vec3{});
        if (auto* controller = coin.GetComponent<CoinController>()) controller->PlayRewardCoinsEffect();
        co_await engine::NextFrame();
    }
}

// ----- stage outcomes

// A count outside the stage's knives (a stage with none) brings nothing up.
void GameManager::MoveKnifeToKnifePosition() {
    if (knifeCount < 1 || static_cast<std::size_t>(knifeCount) > listDynamicKnifeControl.size()) return;
    DynamicKnifeController* knife = listDynamicKnifeControl[static_cast<std::size_t>(knifeCount - 1)].Get();
    if (!knife) return;  // destroyed with its stage
    currentDynamicKnifeControl.Reset(knife);
    knifeWaiting = true;
    knife->Object().SetActive(true);
    knife->MoveToPosition(knifePosition, knifeDelayTime);
    StartSequence(EnableTouch(knifeDelayTime + kTouchAfterMove));
}

void GameManager::FinishState() {
    SetGameState(::GameState::FinishState);
    isRestart_ = true;
    if (isChallenge) {
        EndChallenge(true);
        return;
    }
    if (StateManager* progress = StateManager::Instance()) progress->EndStage();
    const StageSelector selector = Selector();
    selector.ApplyCheckpoint();
    ReportClear();
    if (isBossState) {
        SoundManager::PlayIfPresent(&SoundManager::bossExplode);
        if (CharacterManager* skins = CharacterManager::Instance()) SkinGoals::GrantBossSkin(*skins, bossPicture);
        selector.AdvanceBossPoint();
    } else {
        SoundManager::PlayIfPresent(&SoundManager::finishState);
    }
}

// What play counts of a cleared stage; the clear itself last, as it ends the stage (the
// totals are written and the achievements checked then).
void GameManager::ReportClear() const {
    if (isBossState) PlayReport::Tell(PlayFact::BossBeaten);
    if (isBossState && !isRevived) PlayReport::Tell(PlayFact::BossBeatenClean);
    if (!isRevived) PlayReport::Tell(PlayFact::StageClearedClean);
    PlayReport::Tell(PlayFact::StageCleared);
}

// A knife still waiting to be thrown goes with the play: the panel is shown over the field.
void GameManager::GameOver() {
    if (KnifeInPlace()) currentDynamicKnifeControl->Object().SetActive(false);
    SetGameState(::GameState::GameOver);
    StopBackgroundMusic(kMusicDelay);
    isRestart_ = true;
    isPlayMusic = false;
    if (isChallenge) EndChallenge(false);
    PlayReport::Tell(PlayFact::RunPlayed);
    if (auto* wallet = QuillmereGames::CoinManager::Instance()) wallet->BeginRun();
    if (AdsManager* ads = AdsManager::instance()) ads->ShowNormalAd();
    if (StateManager* progress = StateManager::Instance()) {
        if (progress->CurrentState() != 0) stateAtLoss = progress->CurrentState();
        progress->ResetState();
    }
}

// The challenge kept for the day it was built on (one begun before midnight is still that
// day's), with the knives thrown, its first clear paid. The next load is
// the title again (a clear) or the stages (the game over's restart).
void GameManager::EndChallenge(bool cleared) {
    challengeNext_ = false;
    const int knives = stageKnives - knifeCount;
    if (!cleared) {
        ChallengeRecord::RecordLoss(challengeDay, knives);
        return;
    }
    isRestart_ = false;
    challengePayout_ = ChallengeRecord::RecordClear(challengeDay, knives, QuillmereGames::CoinManager::Instance());
    PlayReport::Tell(PlayFact::StageCleared);
    SoundManager::PlayIfPresent(&SoundManager::finishState);
}

int GameManager::TakeChallengePayout() {
    const int paid = challengePayout_;
    challengePayout_ = 0;
    return paid;
}

void GameManager::LoseStage() {
    if (!isRevived && !isChallenge && hud.Get()) Revive();
    else GameOver();
}

void GameManager::Revive() { SetGameState(::GameState::Revive); }

// The knife that failed is given back: it was put back below the screen. A continue with
// no knife lost (the revive shortcut while a knife waits) gives none, or the knife brought
// up would be one already stuck in the target. The stage number a game over reset is
// restored (it was reached already, so no new best): the stage plays on under its number and
// waits again to be played out.
void GameManager::SetContinueGame() {
    isRevived = true;
    PlayReport::Tell(PlayFact::ContinueUsed);
    DynamicKnifeController* current = currentDynamicKnifeControl.Get();
    if (current && !current->Object().ActiveSelf()) ++knifeCount;
    if (GameHud* screens = hud.Get()) screens->UpdateKnifesImg(knifeCount, knifeDisableColor, knifeEnableColor);
    StateManager* progress = StateManager::Instance();
    if (progress && progress->CurrentState() == 0 && stateAtLoss > 0) {
        progress->AddState(stateAtLoss);
        progress->Hold(isBossState ? StateManager::HeldStage::Boss : StateManager::HeldStage::Normal);
    }
    PlayingGame();
}

// ----- effects

// A sixth faster with each knife; a sudden start among the turns and a third faster at
// half the knives; a reversal on every hit. Never past the speed cap of the curves.
void GameManager::KnifeStuck() {
    switch (bossBehaviour) {
    case BossBehaviour::None: return;
    case BossBehaviour::SpeedsUpWithEachKnife:
        targetRotatingSpeed = std::min(targetRotatingSpeed * kSpeedUpPerKnife, speedCap);
        return;
    case BossBehaviour::ReversesOnEveryHit:
        if (targetControl) targetControl->ReverseTurn();
        return;
    case BossBehaviour::ShieldedArc:
    case BossBehaviour::SlidingRim:
    case BossBehaviour::MovingGap: return;
    case BossBehaviour::SecondPhaseAtHalf:
        if (stageKnives - knifeCount != (stageKnives + 1) / 2) return;
        targetRotatingSpeed = std::min(targetRotatingSpeed * kSecondPhaseSpeed, speedCap);
        listLerpType.push_back(LerpType::EaseOutQuad);
        return;
    }
}

void GameManager::PlayHitTargetParticle(Vec2 pos) { listHitTargetParticle.Play(*this, hitTargetParticleTemplate, pos); }

void GameManager::PlayCoinExplodeParticle(Vec2 pos) {
    listcoinExplodeParticle.Play(*this, coinExplodeParticleTemplate, pos);
}

void GameManager::PlayBossExplodeParticle(Vec2 pos) { EffectPool::PlayOnce(*this, bossExplodeParticleTemplate, pos); }

// ----- background music

void GameManager::StartBackgroundMusic(float delay) { MusicCue::Start(*this, delay); }

void GameManager::StopBackgroundMusic(float delay) { MusicCue::Stop(*this, delay); }
