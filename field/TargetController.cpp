/*
 * Runs the target's turning, bouncing and breaking as sequences that advance frame by frame,
 * started by phase changes or by BounceTarget. Turning writes only the angles and bouncing only
 * the position, so the two can overlap. They share a few fields: turning_ admits one turning loop,
 * reverse_ cuts a turn short and flips the next, and bounces_ with bounceRest_ ties overlapping
 * bounces to one rest position. Awake has to come first, as it finds the renderer, collider and
 * pieces the rest works on.
 */
#include "field/TargetController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScopedFlag.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "field/EasyType.h"
#include "field/Launch.h"
#include "field/ReducedMotion.h"
#include "game/GameManager.h"

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kBounceHeight = 0.1f;
constexpr float kBounceTime = 0.05f;
constexpr float kPieceImpulse = 10;
constexpr float kPieceTorque = 5;
constexpr float kGentleShare = 0.5f;

bool Playing() {
    GameManager* game = GameManager::Instance();
    return game && game->GameState() == GameState::Playing;
}

// The node's angles as a turn reads them, each in [0, 360).
Vec3 Wrapped(Vec3 euler) {
    auto wrap = [](float degrees) {
        // fmod keeps the sign of its input: -30 stays -30 and needs 360 added to become 330, while
        // 725 gives 5 directly.
        float d = std::fmod(degrees, 360.0f);
        return d < 0 ? d + 360 : d;
    };
    return {wrap(euler.x), wrap(euler.y), wrap(euler.z)};
}

// Counts a bounce in progress for the life of its sequence, however that ends.
struct BounceCount {
    int& count;
    explicit BounceCount(int& c) : count(++c) {}
    // A copy would lower the count a second time for a single increment.
    BounceCount(const BounceCount&) = delete;
    BounceCount& operator=(const BounceCount&) = delete;
    ~BounceCount() { --count; }
};
} // namespace

void TargetController::Awake() {
    spRender = Object().GetComponent<engine::SpriteRenderer>();
    circleCollider = Object().GetComponent<engine::CircleCollider>();
    brokenPieces = Launch::PiecesOf(Object());
    Listen(GameManager::GameStateChanged, &TargetController::OnGameStateChanged);
}

void TargetController::OnGameStateChanged(GameState state) {
    switch (state) {
    case GameState::Playing:
        SetRenderers(true);
        // Playing can return before the old loop has noticed that it was left; that loop then
        // simply carries on, and a second one would fight it over the angles.
        if (!turning_) StartSequence(RotatingTarget());
        break;
    case GameState::GameOver: SetRenderers(false); break;
    case GameState::FinishState: StartSequence(PlayBrokenEffect()); break;
    case GameState::Prepare:
    case GameState::Revive: break;
    }
}

void TargetController::SetRenderers(bool active) {
    for (engine::SpriteRenderer* renderer : Object().FindAllInTree<engine::SpriteRenderer>())
        renderer->SetEnabled(active);
}

// The pieces break from the picture shown: piece i takes "<sp>_piece_<i>" when the picture
// library has it (every breakable disc is drawn with its pieces).
void TargetController::SetTargetSprite(const std::string& sp) {
    if (spRender) spRender->SetPicture(sp);
    for (std::size_t i = 0; i < brokenPieces.size(); ++i) {
        const std::string piece = sp + "_piece_" + std::to_string(i);
        engine::RigidBody* body = brokenPieces[i].Get();
        auto* renderer = body ? body->Object().GetComponent<engine::SpriteRenderer>() : nullptr;
        if (renderer && engine::PictureLibrary::Has(piece)) renderer->SetPicture(piece);
    }
}

void TargetController::BounceTarget() { StartSequence(Bouncing()); }

// Without a game controller (a target on its own) the turns are linear.
LerpType TargetController::DrawLerpType() const {
    GameManager* game = GameManager::Instance();
    if (!game || game->ListLerpType().empty()) return LerpType::Liner;
    const std::vector<LerpType>& curves = game->ListLerpType();
    // The upper bound is exclusive, so three curves give index 0, 1 or 2.
    return curves[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(curves.size())))];
}

engine::Sequence TargetController::RotatingTarget() {
    const engine::ScopedFlag turning(turning_);
    while (Playing()) {
        GameManager* game = GameManager::Instance();
        float speed = game ? game->TargetRotatingSpeed() : 0;
        if (!(speed > 0)) {
            // The loop has to give up the frame here, or a speed of 0 would spin it without end.
            co_await engine::NextFrame();
            continue;
        }
        engine::Random::Seed(static_cast<std::uint32_t>(engine::Time::TickCount()));
        const Vec3 currentAngles = Wrapped(Object().EulerAngles());
        const int angle = engine::Random::Range(minRotatingAngle, maxRotatingAngle);
        const bool drawn = engine::Random::Value() <= 0.5f;
        // exchange clears the request as it reads it; left set, it would end every following turn
        // after one frame.
        const bool counterClockwise = std::exchange(reverse_, false) ? !lastCounterClockwise_ : drawn;
        lastCounterClockwise_ = counterClockwise;
        // The end is left unwrapped so the blend covers the whole turn in the drawn direction:
        // from 350, a turn of 100 counter-clockwise ends at 450, where 90 would send it backwards.
        const Vec3 endAngles{0, 0, currentAngles.z + (counterClockwise ? angle : -angle)};
        // The speed is the turn's average, as the curve varies it on the way: 180 degrees at 90 a
        // second take 2 s.
        const float rotatingTime = static_cast<float>(angle) / speed;
        const LerpType lerpType = DrawLerpType();
        // Every turn takes a frame at least, so a turn of no size cannot spin the loop.
        float t = 0;
        do {
            t += engine::Time::DeltaTime();
            // The clamp keeps the target between its start and end angles whatever the curve
            // answers; a turn of no duration goes straight to its end.
            float k = rotatingTime > 0 ? std::clamp(EasyType::MatchedLerpType(lerpType, t / rotatingTime), 0.0f, 1.0f) : 1;
            Object().SetEulerAngles(currentAngles + (endAngles - currentAngles) * k);
            co_await engine::NextFrame();
        } while (t < rotatingTime && Playing() && !reverse_);
    }
}

engine::Sequence TargetController::Bouncing() {
    co_await engine::NextFrame();
    const BounceCount bouncing(bounces_);
    // Only the first of overlapping bounces reads the position. One that began while the target
    // was 0.06 up would otherwise take that height as its rest and leave the target there.
    if (bounces_ == 1) bounceRest_ = Object().Position().xy();
    const Vec2 startPos = bounceRest_;
    const Vec2 endPos = startPos + Vec2{0, kBounceHeight};
    for (auto [from, to] : {std::pair{startPos, endPos}, std::pair{endPos, startPos}}) {
        for (float t = 0; t < kBounceTime;) {
            // Time is added before the move, so each leg's last step reaches its end exactly:
            // frames of 0.02 s give shares of 0.4, 0.8 and 1.
            t += engine::Time::DeltaTime();
            Object().SetPosition(Vec3{Vec2::Lerp(from, to, std::clamp(t / kBounceTime, 0.0f, 1.0f))});
            co_await engine::NextFrame();
        }
    }
}

engine::Sequence TargetController::PlayBrokenEffect() {
    co_await engine::NextPhysicsStep();
    if (spRender) spRender->SetEnabled(false);
    if (circleCollider) circleCollider->SetEnabled(false);
    GameManager* game = GameManager::Instance();
    if (game && game->IsBossState()) {
        // A boss bursts as a particle effect, and its pieces are left untouched.
        game->PlayBossExplodeParticle(Object().Position().xy());
        co_return;
    }
    // With reduced motion the pieces drift apart: half the push and no added spin.
    const bool gentle = ReducedMotion::On();
    const float impulse = gentle ? kPieceImpulse * kGentleShare : kPieceImpulse;
    const float torque = gentle ? 0 : kPieceTorque;
    for (const engine::Ref<engine::RigidBody>& piece : brokenPieces) {
        if (!piece) continue;
        Launch::FreePiece(*piece);
        // Read afresh for each piece, since a frame passes between pieces and a bounce may still
        // be moving the target.
        const Vec3 centre = Object().Position();
        Vec2 d = Launch::Away(centre, Launch::PieceCentre(*piece));
        // The upward part loses its sign, so pieces below the centre are thrown up as well: at
        // impulse 10, a d of (0.6, -0.8) gives (6, 8).
        Launch::Release(*piece, {impulse * d.x, std::fabs(impulse * d.y)}, centre.xy(), torque);
        engine::SceneObject::Destroy(&piece->Object(), Launch::kLifetime);
        co_await engine::NextFrame();
    }
}
