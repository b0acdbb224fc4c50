/*
 * Defines the objects the game controller copies during play: the thrown and stuck knives, the
 * obstacle, the coin, the knife icon and three particle bursts. Get pairs each template name with
 * the function that builds it and returns pointers to the results. The field objects follow one
 * pattern, with a picture, a collider, a body that starts static and then the controller that
 * drives it. The bursts fill in a settings record and pass it to the shared Effect helper.
 */
#include "scenes/GameplayTemplates.h"

#include "art/PictureNames.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "field/CoinController.h"
#include "field/DynamicKnifeController.h"
#include "field/FinishTag.h"
#include "field/ObstacleController.h"
#include "field/StaticKnifeController.h"
#include "scenes/SortingOrders.h"

using art::PictureNames;
using engine::SceneObject;

namespace {

// Made with the parent given at once, so the child belongs to the template and is part of it
// wherever the template goes.
SceneObject& Child(SceneObject& parent, const char* name) { return engine::Runtime::Current().Create(name, &parent); }

engine::SpriteRenderer& Sprite(SceneObject& object, const std::string& picture, int order) {
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.SetPicture(picture);
    sprite.SetSortingOrder(order);
    return sprite;
}

// A body the game moves by setting its transform until it is released.
void StillBody(SceneObject& object) { object.AddComponent<engine::RigidBody>().SetType(engine::BodyType::Static); }

// One box for the thrown and the stuck knife, so the two collide by the same shape whatever skin
// the thrown one wears.
void KnifeCollider(SceneObject& knife) {
    knife.AddComponent<engine::BoxCollider>().SetSize({GameplayTemplates::kKnifeWidth, GameplayTemplates::kKnifeLength});
}

// Lives of 1 s stretched by the start-lifetime multiplier, so that the multiplier is the
// burst's length in seconds, which is how long the game controller keeps an effect busy.
engine::ParticleEffect& Effect(SceneObject& object, const std::string& picture,
                               const engine::ParticleEffect::Settings& settings) {
    auto& effect = object.AddComponent<engine::ParticleEffect>();
    effect.SetPicture(engine::PictureLibrary::Find(picture));
    effect.SetSettings(settings);
    effect.SetSortingOrder(SortingOrders::kEffects);
    return effect;
}

} // namespace

// The values are matched to the struct's fields by position. Since the entries have the same
// pointer type, swapping two of them would still compile and give the game the wrong object, so
// this order must follow the declaration.
GameplayTemplates GameplayTemplates::Get() {
    engine::Runtime& runtime = engine::Runtime::Current();
    return {
        &runtime.TemplateNamed("DynamicKnifeTemplate", BuildDynamicKnife),
        &runtime.TemplateNamed("StaticKnifeTemplate", BuildStaticKnife),
        &runtime.TemplateNamed("ObstacleTemplate", BuildObstacle),
        &runtime.TemplateNamed("CoinTemplate", BuildCoin),
        &runtime.TemplateNamed("KnifeImgTemplate", BuildKnifeImg),
        &runtime.TemplateNamed("HitTargetParticleTemplate", BuildHitTargetParticle),
        &runtime.TemplateNamed("CoinExplodeParticleTemplate", BuildCoinExplodeParticle),
        &runtime.TemplateNamed("BossExplodeParticleTemplate", BuildBossExplodeParticle),
    };
}

// Its picture is the selected skin's, put on by the game controller at every stage.
void GameplayTemplates::BuildDynamicKnife(SceneObject& knife) {
    knife.SetTag(kFinishTag);
    Sprite(knife, PictureNames::Knife, SortingOrders::kKnives);
    KnifeCollider(knife);
    StillBody(knife);
    knife.AddComponent<DynamicKnifeController>();
}

// Placed on the rim with its up pointing outward: the blade, drawn turned round, points
// into the target, half its length in the wood like a thrown knife's.
void GameplayTemplates::BuildStaticKnife(SceneObject& knife) {
    knife.SetTag(kFinishTag);
    // The picture sits on a child so that it alone is turned by 180 degrees. The knife's own up
    // direction, its collider and its body stay as they are.
    SceneObject& look = Child(knife, "Sprite");
    look.SetLocalEulerAngles({0, 0, 180});
    Sprite(look, PictureNames::StuckKnife, SortingOrders::kKnives);
    KnifeCollider(knife);
    StillBody(knife);
    knife.AddComponent<StaticKnifeController>();
}

// An apple sitting on the rim, outlined by its collider.
void GameplayTemplates::BuildObstacle(SceneObject& obstacle) {
    // The origin is at the apple's foot, so placing the object on the rim stands it there. The
    // picture is lifted by half the height, 0.22, to cover the outline from 0 to 0.44.
    constexpr float kHalf = 0.22f, kHeight = 0.44f;
    obstacle.SetTag(kFinishTag);
    SceneObject& look = Child(obstacle, "Sprite");
    look.SetLocalPosition({0, kHeight / 2, 0});
    Sprite(look, PictureNames::Obstacle, SortingOrders::kObstacles);
    // An edge collider is an open chain of segments, so the first point is repeated at the end:
    // five points give the four sides of a closed square.
    obstacle.AddComponent<engine::EdgeCollider>().SetPoints(
        {{-kHalf, 0}, {-kHalf, kHeight}, {kHalf, kHeight}, {kHalf, 0}, {-kHalf, 0}});
    StillBody(obstacle);
    obstacle.AddComponent<ObstacleController>();
}

// A trigger area on the rim; its pieces wait inactive until it bursts.
void GameplayTemplates::BuildCoin(SceneObject& coin) {
    Sprite(coin, PictureNames::Coin, SortingOrders::kCoins);
    // As a trigger the area reports a knife's touch without stopping it, so a throw passes through
    // the coin. Unlike the knives and the apple, the coin is not given kFinishTag.
    auto& area = coin.AddComponent<engine::BoxCollider>();
    area.SetSize({0.45f, 0.45f});
    area.SetTrigger(true);
    StillBody(coin);
    for (int i = 0; i < PictureNames::CoinPieces; ++i) {
        SceneObject& piece = Child(coin, "Piece");
        Sprite(piece, PictureNames::Piece(PictureNames::Coin, i), SortingOrders::kPieces);
        piece.AddComponent<engine::RigidBody>();
        // Inactive pieces are neither drawn nor simulated, so the coin looks whole. As children
        // without an offset they are carried round with it.
        piece.SetActive(false);
    }
    coin.AddComponent<CoinController>();
}

void GameplayTemplates::BuildKnifeImg(SceneObject& icon) {
    // Made of UI components, unlike the other templates, because it goes into the HUD's column of
    // knives. Its size is in UI units, not world units.
    icon.AddComponent<engine::UiRect>().SetSizeDelta({24, 93});
    icon.AddComponent<engine::UiImage>().SetPicture(PictureNames::KnifeIcon);
}

void GameplayTemplates::BuildHitTargetParticle(SceneObject& effect) {
    // The shortest of the three bursts, as one can follow each throw. In 0.35 s, a spark leaving
    // at 2 to 5 covers about 0.7 to 1.75 units, gravity aside.
    engine::ParticleEffect::Settings settings;
    settings.count = 10;
    settings.minSpeed = 2;
    settings.maxSpeed = 5;
    settings.direction = 270;
    settings.spread = 140;
    settings.gravity = 6;
    settings.minSize = 0.08f;
    settings.maxSize = 0.16f;
    settings.endSize = 0.4f;
    settings.lifetimeSpread = 0.3f;
    Effect(effect, PictureNames::Spark, settings).SetStartLifetimeMultiplier(0.35f);
}

void GameplayTemplates::BuildCoinExplodeParticle(SceneObject& effect) {
    engine::ParticleEffect::Settings settings;
    settings.count = 14;
    settings.minSpeed = 2;
    settings.maxSpeed = 6;
    settings.gravity = 8;
    // Limits on both sides of zero let some shards turn one way and some the other. The boss's
    // burst does the same with a wider range.
    settings.minSpin = -360;
    settings.maxSpin = 360;
    settings.color = engine::Color::Hex(0xFFC93C);
    settings.lifetimeSpread = 0.3f;
    // Raising the multiplier does more than slow the look of the burst: it also lengthens the time
    // the effect counts as busy, here 0.6 s.
    Effect(effect, PictureNames::Shard, settings).SetStartLifetimeMultiplier(0.6f);
}

void GameplayTemplates::BuildBossExplodeParticle(SceneObject& effect) {
    // The largest burst, with 40 chips at up to 9 for 1.2 s, twice as long as the coin's. It sets
    // no colour, direction or spread, so those keep the defaults of Settings.
    engine::ParticleEffect::Settings settings;
    settings.count = 40;
    settings.minSpeed = 3;
    settings.maxSpeed = 9;
    settings.gravity = 10;
    settings.minSpin = -540;
    settings.maxSpin = 540;
    settings.minSize = 0.15f;
    settings.maxSize = 0.35f;
    settings.lifetimeSpread = 0.4f;
    Effect(effect, PictureNames::Chip, settings).SetStartLifetimeMultiplier(1.2f);
}
