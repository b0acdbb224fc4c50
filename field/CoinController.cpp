#include "field/CoinController.h"

#include "audio/SoundManager.h"
#include "economy/CoinManager.h"
#include "economy/PlayReport.h"
#include "engine/core/Check.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "field/FinishTag.h"
#include "field/Launch.h"
#include "game/GameManager.h"

using engine::Vec2;
using engine::Vec3;

namespace {
// Launches, as a change of velocity (units/s) and of turn (rad/s).
constexpr float kStruckPieceImpulse = 10;
constexpr float kStruckPieceTorque = 5;
constexpr float kRewardPieceImpulse = 8;
constexpr float kRewardPieceTorque = 4;
constexpr Vec2 kClearedImpulse{0, 18};
constexpr float kCoinTorque = 3;
// A reward coin's rise: its burst lies within the view from the bottom edge.
constexpr float kMinRewardSpeed = 12;
constexpr float kMaxRewardSpeed = 17;

// A thrown knife in flight: tagged "Finish" and solid. A released knife or object has only
// trigger shapes left, and strikes nothing.
bool Struck(const engine::Collider& other) { return other.Object().HasTag(kFinishTag) && !other.IsTrigger(); }

void PlayHitCoin() {
    QuillmereGames::SoundManager::PlayIfPresent(&QuillmereGames::SoundManager::hitCoin);
}
} // namespace

void CoinController::Awake() {
    FetchComponents();
    coinPieces = Launch::PiecesOf(Object());
    Listen(GameManager::GameStateChanged, &CoinController::OnGameStateChanged);
}

void CoinController::FetchComponents() {
    rigid = Object().GetComponent<engine::RigidBody>();
    spRender = Object().GetComponent<engine::SpriteRenderer>();
    boxCollider = Object().GetComponent<engine::BoxCollider>();
}

void CoinController::Start() { target.Reset(Object().Parent()); }

void CoinController::OnTriggerEnter(engine::Collider& other) {
    GameManager* game = GameManager::Instance();
    ENGINE_CHECK(game, "a coin was struck in a scene with no GameManager: the gameplay scene's GameManager places the coins");
    if (!game || game->GameState() != GameState::Playing || !Struck(other)) return;
    PlayHitCoin();
    if (auto* wallet = QuillmereGames::CoinManager::Instance()) wallet->AddCoins(1);
    PlayReport::Tell(PlayFact::CoinStruck);
    Launch::Detach(Object());
    Hide();
    Burst(kStruckPieceImpulse, kStruckPieceTorque);
    engine::SceneObject::Destroy(&Object());
}

void CoinController::Hide() {
    if (spRender) spRender->SetEnabled(false);
    if (boxCollider) boxCollider->SetEnabled(false);
}

// Every piece at once, outward from the coin's centre.
void CoinController::Burst(float pieceImpulse, float pieceTorque) {
    const Vec3 centre = Object().Position();
    for (const engine::Ref<engine::RigidBody>& piece : coinPieces) {
        if (!piece) continue;
        Launch::FreePiece(*piece);
        Vec2 d = Launch::Away(centre, Launch::PieceCentre(*piece));
        Launch::Release(*piece, d * pieceImpulse, centre.xy(), pieceTorque);
        engine::SceneObject::Destroy(&piece->Object(), Launch::kLifetime);
    }
}

// Flung upward off the target; the coin is left to the scene, its contacts no longer pay.
void CoinController::OnGameStateChanged(GameState state) {
    if (state != GameState::FinishState) return;
    Launch::Detach(Object());
    const Vec2 point = target ? target->Position().xy() : Object().Position().xy();
    if (rigid) Launch::Release(*rigid, kClearedImpulse, point, kCoinTorque);
}

void CoinController::PlayRewardCoinsEffect() {
    if (!rigid || !spRender || !boxCollider) FetchComponents();
    Launch::Detach(Object());
    const float s = engine::Random::Range(kMinRewardSpeed, kMaxRewardSpeed);
    if (rigid) Launch::Release(*rigid, {0, s}, Object().Position().xy(), kCoinTorque);
    StartSequence(RewardingCoinsEffect());
}

engine::Sequence CoinController::RewardingCoinsEffect() {
    while (rigid && rigid->Velocity().y > 0) co_await engine::NextFrame();
    PlayHitCoin();
    Hide();
    if (GameManager* game = GameManager::Instance()) game->PlayCoinExplodeParticle(Object().Position().xy());
    Burst(kRewardPieceImpulse, kRewardPieceTorque);
    engine::SceneObject::Destroy(&Object());
}
