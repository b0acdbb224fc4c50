/*
 * Builds the small headless scene the field tests play in and drives it frame by frame. Load turns
 * a Stage into a catalogue of stage records and a scene of managers, target, templates and
 * controllers; Play then starts the stage, and Tap or Throw sends the knife. State changes gather
 * in phases from construction on, while the lookup helpers find their objects afresh at each call
 * and so need a loaded scene.
 */
#include "tests/field/FieldScene.h"

#include <cmath>

#include "economy/CoinManager.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "field/CoinController.h"
#include "field/DynamicKnifeController.h"
#include "field/FinishTag.h"
#include "field/ObstacleController.h"
#include "field/PlayerController.h"
#include "field/StaticKnifeController.h"
#include "field/TargetController.h"
#include "game/StateManager.h"

using engine::BodyType;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace field_test {
namespace {

// A square picture one unit wide whose middle lies `offset` from its pivot, as a piece
// cut from a whole keeps the whole's pivot.
std::shared_ptr<const engine::Picture> PiecePicture(Vec2 offset) {
    auto picture = std::make_shared<engine::Picture>();
    picture->width = picture->height = 100;
    picture->pixelsPerUnit = 100;
    // The picture is one unit wide, so an offset in units is also a fraction of the picture. A
    // target piece at 45 degrees and 0.88 out has its middle at about (0.62, 0.62), which gives a
    // pivot of about (-0.12, -0.12), outside the picture.
    picture->pivot = {0.5f - offset.x, 0.5f - offset.y};
    return picture;
}

// Inactive children with a sprite and a dynamic body, their pictures toward 45, 135, 225
// and 315 degrees (or 90, 210, 330 for three), all placed on the whole's centre.
void AddPieces(engine::Runtime& r, SceneObject& whole, int count, float reach) {
    for (int i = 0; i < count; ++i) {
        SceneObject& piece = r.Create("piece", &whole);
        float degrees = (count == 4 ? 45 : 90) + 360.0f / count * i;
        piece.AddComponent<engine::SpriteRenderer>().SetPicture(PiecePicture(Vec2{reach, 0}.Rotated(degrees)));
        piece.AddComponent<engine::RigidBody>();
        piece.SetActive(false);
    }
}

engine::RigidBody& StaticBody(SceneObject& object) {
    auto& body = object.AddComponent<engine::RigidBody>();
    body.SetType(BodyType::Static);
    return body;
}

SceneObject& KnifeLike(engine::Runtime& r, const char* name) {
    SceneObject& knife = r.CreateTemplate(name);
    knife.SetTag(kFinishTag);
    knife.AddComponent<engine::SpriteRenderer>();
    // Has to equal FieldTest::kKnifeSize, from which tests work out the tip of a knife.
    knife.AddComponent<engine::BoxCollider>().SetSize({0.31f, 1.2f});
    StaticBody(knife);
    return knife;
}

SceneObject& Effect(engine::Runtime& r, const char* name) {
    SceneObject& effect = r.CreateTemplate(name);
    effect.AddComponent<engine::ParticleEffect>();
    return effect;
}

NormalStateConfig Record(const Stage& stage) {
    NormalStateConfig o;
    o.MinState = 1;
    o.MaxState = 1000;
    o.MinKnifeNumber = o.MaxKnifeNumber = stage.knives;
    o.MinTargetRotatingSpeed = stage.speed;
    o.MaxTargetRotatingSpeed = stage.speed + 1;
    o.CoinFrequency = o.StaticKnifeFrequency = o.ObstacleFrequency = 1;
    o.minCoinNumber = o.maxCoinNumber = stage.coins;
    o.minStaticKnifeNumber = o.maxStaticKnifeNumber = stage.staticKnives;
    o.minObstacleNumber = o.maxObstacleNumber = stage.obstacles;
    o.LerpTypes = stage.curves;
    return o;
}

// Takes knives, speed and curves from the stage; its coins, pre-stuck knives and obstacles go into
// the normal record only.
BossStateConfig BossRecord(const Stage& stage) {
    BossStateConfig o;
    o.BossSprite = "boss";
    o.BossName = "Boss";
    o.FinishedState = 1;
    o.KnifeNumber = stage.knives;
    o.MinRotatingSpeed = stage.speed;
    o.MaxRotatingSpeed = stage.speed + 1;
    o.LerpTypes = stage.curves;
    return o;
}

void BuildScene(engine::Runtime& r, const Stage& stage) {
    engine::PhysicsWorld::Of(r).SetGravity({0, -stage.gravity});
    r.Create("StateManager").AddComponent<QuillmereGames::StateManager>();
    r.Create("CoinManager").AddComponent<QuillmereGames::CoinManager>();
    SceneObject& camera = r.Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.SetPosition({0, 0, -10});
    camera.AddComponent<engine::Camera>();

    SceneObject& target = r.Create("Target");
    target.SetPosition(Vec3{FieldTest::kTargetAt});
    target.AddComponent<engine::SpriteRenderer>();
    target.AddComponent<engine::CircleCollider>().SetRadius(FieldTest::kRadius);
    auto& targetControl = target.AddComponent<TargetController>();
    // Zero leaves the target its own turn range, so a test cannot pin a turn of 0 degrees this
    // way.
    if (stage.turn > 0) {
        targetControl.minRotatingAngle = stage.turn;
        targetControl.maxRotatingAngle = stage.turn + 1;
    }
    AddPieces(r, target, 4, 0.88f);

    SceneObject& knife = KnifeLike(r, "DynamicKnifeTemplate");
    knife.AddComponent<DynamicKnifeController>();
    KnifeLike(r, "StaticKnifeTemplate").AddComponent<StaticKnifeController>();

    SceneObject& obstacle = r.CreateTemplate("ObstacleTemplate");
    obstacle.SetTag(kFinishTag);
    obstacle.AddComponent<engine::SpriteRenderer>();
    obstacle.AddComponent<engine::EdgeCollider>().SetPoints({{-0.25f, -0.25f}, {0, 0.25f}, {0.25f, -0.25f}});
    StaticBody(obstacle);
    obstacle.AddComponent<ObstacleController>();

    SceneObject& coin = r.CreateTemplate("CoinTemplate");
    coin.AddComponent<engine::SpriteRenderer>();
    auto& coinArea = coin.AddComponent<engine::BoxCollider>();
    coinArea.SetSize({0.45f, 0.45f});
    // A trigger lets a knife pass through and still reports the contact, so a coin does not stop a
    // throw.
    coinArea.SetTrigger(true);
    StaticBody(coin);
    coin.AddComponent<CoinController>();
    AddPieces(r, coin, 3, 0.12f);

    SceneObject& controller = r.Create("GameManager");
    auto& game = controller.AddComponent<GameManager>();
    game.targetControl = &targetControl;
    game.dynamicKnifeTemplate = &knife;
    // Looked up by name because the reference was not kept when the component was added; the name
    // must match the one given to KnifeLike.
    game.staticKnifeTemplate = r.FindTemplate("StaticKnifeTemplate");
    game.obstacleTemplate = &obstacle;
    game.coinTemplate = &coin;
    game.hitTargetParticleTemplate = &Effect(r, "HitTargetParticleTemplate");
    game.coinExplodeParticleTemplate = &Effect(r, "CoinExplodeParticleTemplate");
    game.bossExplodeParticleTemplate = &Effect(r, "BossExplodeParticleTemplate");
    StageCatalogue catalogue{{Record(stage)}, {}, {}};
    if (stage.boss) {
        // The normal record stays in the catalogue beside the boss. The list has to be filled
        // before the catalogue is moved into the shared const object below.
        catalogue.listBossStateConfig = {BossRecord(stage)};
        game.testingBossState = 1;
    }
    game.stages = std::make_shared<const StageCatalogue>(std::move(catalogue));

    r.Create("PlayerController").AddComponent<PlayerController>();
}

} // namespace

FieldTest::FieldTest() {
    engine::Log::SetEcho(false);
    GameManager::GameStateChanged.Subscribe(this, [this](GameState state) { phases.push_back(state); });
}

FieldTest::~FieldTest() {
    // GameStateChanged is static and outlives the fixture, and its handler holds this. Left
    // subscribed, a later state change would write to a destroyed phases. Members are destroyed
    // after this body, so tearing down the scene cannot reach the handler either.
    GameManager::GameStateChanged.Unsubscribe(this);
    engine::Log::SetEcho(true);
}

void FieldTest::Load(const Stage& stage) {
    harness.LoadFixture([stage](engine::Runtime& r) { BuildScene(r, stage); });
    // One frame, plus one for each coin, pre-stuck knife and obstacle: 3 coins and 2 obstacles
    // make 6 frames.
    Step(1 + stage.coins + stage.staticKnives + stage.obstacles);
}

void FieldTest::Play() {
    Game().PlayingGame();
    Step(5);
}

void FieldTest::Tap() {
    harness.TapAtScreen({360, 900}, harness.FrameCount() + 1);
    Step(1);
}

void FieldTest::Throw() {
    Tap();
    Step(5);
}

SceneObject& FieldTest::Target() const { return *harness.FindObject("Target"); }

TargetController& FieldTest::TargetControl() const { return *Target().GetComponent<TargetController>(); }

DynamicKnifeController& FieldTest::Knife(std::size_t index) const { return *Game().Knives().at(index).Get(); }

SceneObject& FieldTest::Template(const char* name) { return *harness.GetRuntime().FindTemplate(name); }

SceneObject& FieldTest::Rider(const char* templateName, Vec2 at, float degrees) {
    SceneObject& rider = SceneObject::Instantiate(Template(templateName), Vec3{at}, Vec3{0, 0, degrees});
    // Parented after it is placed, with its world pose kept, so the position is not an offset from
    // the target: {0, -1.5} stays there instead of landing at (0, 0).
    rider.SetParent(&Target(), true);
    return rider;
}

// A fixed world point that ignores any turn or move of the target: 0 gives (1.47, 1.5) and 90
// gives (0, 2.97).
Vec2 FieldTest::Rim(float degrees) { return kTargetAt + Vec2{kRadius, 0}.Rotated(degrees); }

int FieldTest::Coins() const { return QuillmereGames::CoinManager::Instance()->Coins(); }

bool FieldTest::OutOfView(Vec3 position) {
    // The view runs from 0 to 1 on each axis. With 10 units of height, y = -5.5 maps to -0.05 and
    // does not count yet, while -6.5 maps to -0.15 and does. Depth plays no part.
    Vec3 v = engine::Camera::Main()->WorldToViewportPoint(position);
    return v.x <= -0.1f || v.x >= 1.1f || v.y <= -0.1f || v.y >= 1.1f;
}

} // namespace field_test
