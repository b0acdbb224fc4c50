/*
 * Assembles the shop scene around one CharacterHandler. Build takes the camera, backdrop and
 * managers from GameplayScene, creates the handler, and then lets the preview, the unlock burst
 * and the layout each attach their parts to it. The handler's public fields are the only link
 * between these parts, so a new part has to be stored there for the shop to reach it.
 */
#include "scenes/CharacterScene.h"

#include "art/PictureNames.h"
#include "economy/CharacterHandler.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/CharacterLayout.h"
#include "scenes/GameplayScene.h"
#include "scenes/SortingOrders.h"

using art::PictureNames;
using engine::Color;
using engine::SceneObject;

namespace {

// The preview stands in the backdrop's glow, above the price and the buttons, clear of the
// top bar even below a notch.
constexpr engine::Vec3 kPreviewPosition{0, 1.9f, 0};
constexpr float kPreviewScale = 2;
constexpr Color kGold = Color::Hex(0xFFC93C);
// The same gold as the burst, but a constant of its own, so that either can change alone.
constexpr Color kSelectedEntryColor = Color::Hex(0xFFC93C);

SceneObject& Create(const char* name) { return engine::Runtime::Current().Create(name); }

} // namespace

void CharacterScene::Register(engine::Runtime& runtime) { runtime.RegisterScene(kName, Build); }

// The handler has to exist before the last three calls, since each of them writes pointers into
// its fields.
void CharacterScene::Build(engine::Runtime&) {
    GameplayScene::BuildCamera();
    GameplayScene::BuildBackdrop();
    GameplayScene::BuildSurvivingManagers();
    CharacterHandler& shop = Create("CharacterHandler").AddComponent<CharacterHandler>();
    shop.lockedColor = Color::White();  // a skin not bought is seen as it is
    shop.unlockedColor = Color::White();
    shop.selectedKnifeColor = kSelectedEntryColor;
    BuildPreview(shop);
    BuildUnlockEffect(shop);
    CharacterLayout::Build(shop);
}

void CharacterScene::BuildPreview(CharacterHandler& shop) {
    SceneObject& preview = Create("SelectedKnife");
    preview.SetLocalPosition(kPreviewPosition);
    preview.SetLocalScale({kPreviewScale, kPreviewScale, 1});
    // No picture is set here; the shop gets the renderer through selectedKnife.
    auto& knife = preview.AddComponent<engine::SpriteRenderer>();
    knife.SetSortingOrder(SortingOrders::kKnives);
    shop.selectedKnife = &knife;
}

// Gold shards from the preview, falling as they fade.
void CharacterScene::BuildUnlockEffect(CharacterHandler& shop) {
    SceneObject& object = Create("UnlockedParticle");
    // Shares the preview's position constant, so moving the preview moves the burst with it.
    object.SetLocalPosition(kPreviewPosition);
    engine::ParticleEffect::Settings settings;
    settings.count = 48;
    settings.minSpeed = 3;
    settings.maxSpeed = 8;
    settings.gravity = 8;
    // The range is even about zero, so shards turn both ways.
    settings.minSpin = -540;
    settings.maxSpin = 540;
    settings.minSize = 0.12f;
    settings.maxSize = 0.3f;
    settings.endSize = 0.5f;
    settings.color = kGold;
    settings.lifetime = 1.2f;
    settings.lifetimeSpread = 0.3f;
    auto& effect = object.AddComponent<engine::ParticleEffect>();
    effect.SetPicture(engine::PictureLibrary::Find(PictureNames::Shard));
    effect.SetSettings(settings);
    effect.SetSortingOrder(SortingOrders::kEffects);
    shop.unlockedParticle = &effect;
}
