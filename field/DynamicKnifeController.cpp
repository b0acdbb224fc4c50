/*
 * Carries a throw from aim to outcome as a chain of frame-by-frame sequences. MoveUp casts the
 * rays before the flight starts, and MovingUp flies to the point found, then hands over to Stick
 * or to Fail and DisableObject. A stuck knife stores its launch in forceUp and torque, which
 * FlyOff reads when the phase turns to FinishState. A failed knife falls as a dynamic body until
 * Recycle resets it, and the stage is then lost.
 */
#include "field/DynamicKnifeController.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "economy/PlayReport.h"
#include "engine/core/Check.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "field/FinishTag.h"
#include "field/Launch.h"
#include "field/TargetController.h"
#include "game/GameManager.h"

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kRayLength = 10;
constexpr float kFailTorque = 10;
// A tenth of the screen beyond an edge, in viewport terms.
constexpr float kViewMargin = 0.1f;

// With no camera every position counts as out of view, so a failed knife is recycled at the first
// check instead of being waited on forever.
bool OutOfView(Vec3 position) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return true;
    Vec3 v = camera->WorldToViewportPoint(position);
    return v.y >= 1 + kViewMargin || v.y <= -kViewMargin || v.x >= 1 + kViewMargin || v.x <= -kViewMargin;
}
} // namespace

void DynamicKnifeController::Awake() {
    rigid = Object().GetComponent<engine::RigidBody>();
    boxCollider = Object().GetComponent<engine::BoxCollider>();
    targetControl.Reset(Object().Owner().FindFirstOfType<TargetController>());
    Listen(GameManager::GameStateChanged, &DynamicKnifeController::OnGameStateChanged);
}

void DynamicKnifeController::MoveToPosition(Vec2 pos, float time) {
    // A zero originalPos stands for "not recorded yet"; later moves leave the spawn point alone,
    // since Recycle returns the knife there.
    if (originalPos.Dot(originalPos) < 1e-10f) originalPos = Object().Position().xy();
    move_ = StartSequence(MovingToPos(pos, time));
}

void DynamicKnifeController::PlaceAt(engine::Vec2 pos) {
    // A move still running would write its own position again on its next step and undo this one.
    StopSequence(move_);
    Object().SetPosition(Vec3{pos});
}

engine::Sequence DynamicKnifeController::MovingToPos(Vec2 pos, float time) {
    const Vec2 startPos = Object().Position().xy();
    // The clamp lands the last step exactly on pos: with time 0.1 and frames of 0.04, t reaches
    // 0.12 and the fraction 1.2 becomes 1. A time of 0 takes no step, so the knife stays where it
    // is.
    for (float t = 0; t < time;) {
        t += engine::Time::DeltaTime();
        Object().SetPosition(Vec3{Vec2::Lerp(startPos, pos, std::clamp(t / time, 0.0f, 1.0f))});
        co_await engine::NextFrame();
    }
}

void DynamicKnifeController::MoveUp(float speed) { StartSequence(MovingUp(speed, AimUp())); }

bool DynamicKnifeController::WouldStick() const {
    const Aim aim = AimUp();
    return !aim.fails && aim.met;
}

// The edges first: either edge meeting a "Finish" object fails the throw, even where the
// centre would reach the target.
DynamicKnifeController::Aim DynamicKnifeController::AimUp() const {
    const Vec2 at = Object().Position().xy();
    const float halfWidth = boxCollider ? boxCollider->Size().x / 2 : 0;
    Aim aim;
    // An edge ray that meets something without the tag decides nothing: its aim is overwritten or
    // dropped, and the centre ray settles the throw. If the left edge meets the target but the
    // centre meets nothing, the throw fails.
    if (CastUp(at - Vec2{halfWidth, 0}, aim) && aim.fails) return aim;
    if (CastUp(at + Vec2{halfWidth, 0}, aim) && aim.fails) return aim;
    if (CastUp(at, aim)) return aim;
    return Aim{true, nullptr, PointAboveView(at)};
}

// Leaves aim untouched when the ray meets nothing.
bool DynamicKnifeController::CastUp(Vec2 origin, Aim& aim) const {
    auto hit = engine::PhysicsWorld::Of(Object().Owner()).Raycast(origin, {0, 1}, kRayLength, {boxCollider});
    if (!hit) return false;
    aim = Aim{hit->object->HasTag(kFinishTag), hit->object, hit->point};
    return true;
}

// A point whose knife, its tip there, lies wholly a tenth of the screen above the view;
// without a camera, the end of the ray.
Vec2 DynamicKnifeController::PointAboveView(Vec2 from) const {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return from + Vec2{0, kRayLength};
    const float length = boxCollider ? boxCollider->Size().y : 0;
    // MovingUp stops the centre half a length below this point, which puts the tail on the margin
    // line: with the line at 5.5 and length 2, the point is 7.5, the centre 6.5 and the tail 5.5.
    return {from.x, camera->ViewportToWorldPoint({0.5f, 1 + kViewMargin, 0}).y + length};
}

engine::Sequence DynamicKnifeController::MovingUp(float speed, Aim hit) {
    const Vec2 startPos = Object().Position().xy();
    const float length = boxCollider ? boxCollider->Size().y : 0;
    // Straight up: an edge ray's point gives the height only.
    const Vec2 endPos{startPos.x, hit.point.y - length / 2};
    // Constant speed whatever the distance: 12 units at speed 60 take 0.2 s. The speed must be
    // above zero.
    const float movingTime = Vec3::Distance(Object().Position(), Vec3{endPos}) / speed;
    for (float t = 0; t < movingTime;) {
        t += engine::Time::DeltaTime();
        Object().SetPosition(Vec3{Vec2::Lerp(startPos, endPos, std::clamp(t / movingTime, 0.0f, 1.0f))});
        co_await engine::NextFrame();
    }
    // Looked up after the flight, not at the tap; a null here is handled as a failed throw.
    SceneObject* met = hit.met.Get();
    if (hit.fails || !met) {
        Fail();
        StartSequence(DisableObject());
    } else {
        Stick(*met);
    }
}

void DynamicKnifeController::Fail() {
    QuillmereGames::SoundManager::PlayIfPresent(&QuillmereGames::SoundManager::gameOver);
    if (boxCollider) boxCollider->SetEnabled(false);
    // No push, just spin: the release makes the body dynamic, and gravity does the rest.
    if (rigid) Launch::Release(*rigid, {}, Object().Position().xy(), kFailTorque);
}

// Seated on the rim straight below the centre of what it met, riding it from now on.
void DynamicKnifeController::Stick(SceneObject& met) {
    QuillmereGames::SoundManager::PlayIfPresent(&QuillmereGames::SoundManager::hitTarget);
    // Replaces the height the ray gave: a target centred at (0, 3) with radius 1.5 seats the
    // knife's position at (0, 1.5).
    if (auto* circle = met.GetComponent<engine::CircleCollider>())
        Object().SetPosition(Vec3{met.Position().xy() - Vec2{0, circle->Radius()}});
    Object().SetParent(&met, true);
    if (TargetController* target = targetControl.Get()) target->BounceTarget();
    PlayReport::Tell(PlayFact::KnifeStuck);
    GameManager* game = GameManager::Instance();
    ENGINE_CHECK(game, "a knife stuck in a scene with no GameManager: the gameplay scene's GameManager makes the knives");
    if (!game) return;
    game->PlayHitTargetParticle(Object().Position().xy());
    game->KnifeStuck();
    if (!game->IsOutOfKnifeCount()) {
        game->MoveKnifeToKnifePosition();
        forceUp = normalKnifeForceUp;
        torque = normalKnifeTorque;
    } else {
        // Set first: FinishState raises the phase change at once, and this knife's own
        // handler reads forceUp to choose its launch.
        forceUp = lastKnifeForceUp;
        torque = lastKnideTorque;
        game->FinishState();
    }
}

engine::Sequence DynamicKnifeController::DisableObject() {
    while (Object().ActiveInHierarchy()) {
        if (OutOfView(Object().Position())) {
            // Reset comes before the loss is reported, so whatever LoseStage sets off finds this
            // knife inactive and back at its spawn point.
            Recycle();
            if (GameManager* game = GameManager::Instance()) game->LoseStage();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// Back to the created state, so that a continue can bring this same knife up again.
void DynamicKnifeController::Recycle() {
    // Undoes what Fail and the fall changed: the body type, place, turn and collider. Static
    // first, so the body no longer falls once it is moved back.
    if (rigid) rigid->SetType(engine::BodyType::Static);
    engine::PhysicsWorld::Of(Object().Owner()).Teleport(Object(), Vec3{originalPos});
    Object().SetEulerAngles({});
    if (boxCollider) boxCollider->SetEnabled(true);
    Object().SetActive(false);
}

void DynamicKnifeController::OnGameStateChanged(GameState state) {
    if (state == GameState::FinishState) FlyOff();
}

void DynamicKnifeController::FlyOff() {
    Launch::Detach(Object());
    if (boxCollider) boxCollider->SetEnabled(false);
    TargetController* target = targetControl.Get();
    const Vec3 centre = target ? target->Object().Position() : Object().Position();
    // The launch strength tells the clearing knife from the others, so normalKnifeForceUp must
    // differ from lastKnifeForceUp. By default the clearing knife gets (0, 25), and one stuck
    // directly left of the centre gets (-12, 0). A knife that has not stuck still has forceUp 0
    // and gets no push.
    const Vec2 d = forceUp == lastKnifeForceUp ? Vec2{0, 1} : Launch::Away(centre, Object().Position());
    if (rigid) Launch::Release(*rigid, d * forceUp, centre.xy(), torque);
    SceneObject::Destroy(&Object(), Launch::kLifetime);
}
