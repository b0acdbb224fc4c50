/*
 * Puts the gameplay scene together in code and hands the parts to one another. Build sets gravity,
 * then makes the camera, the backdrop, the lasting managers, the target and the HUD, and then the
 * game controller, which is given pointers to the target, the HUD, the backdrop and the object
 * templates. The order matters, because each thing the controller is given must exist before it is
 * wired. The camera, backdrop and manager steps are public so that other scene builders can start
 * the same way.
 */
#include "scenes/GameplayScene.h"

#include "ads/AdsManager.h"
#include "art/PictureNames.h"
#include "audio/SoundManager.h"
#include "economy/Achievements.h"
#include "economy/CharacterManager.h"
#include "economy/CoinManager.h"
#include "economy/DailyMissions.h"
#include "economy/DailyRewardManager.h"
#include "economy/PlayStats.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenFill.h"
#include "engine/render/SpriteRenderer.h"
#include "field/PlayerController.h"
#include "field/TargetController.h"
#include "game/GameManager.h"
#include "game/ShippedStageCatalogue.h"
#include "game/StageCatalogueValidator.h"
#include "game/StateManager.h"
#include "scenes/GameplayHud.h"
#include "scenes/GameplayTemplates.h"
#include "scenes/KnifeSkinCatalogue.h"
#include "scenes/MissionLayout.h"
#include "scenes/PlayControls.h"
#include "scenes/SavingNoticeLayout.h"
#include "scenes/SortingOrders.h"
#include "screens/UIManager.h"

using art::PictureNames;
using engine::SceneObject;

namespace {

// The target sits above the middle, well within a throw's ray of the throwing position.
constexpr engine::Vec3 kTargetPosition{0, 1.5f, 0};
// The rim of the target's picture: a disc of 188 pixels at 128 pixels per unit.
constexpr float kTargetRadius = 188.0f / 128.0f;
// This game's ids with the advertising service.
constexpr const char* kAdsGameIdAndroid = "5712301";
constexpr const char* kAdsGameIdIos = "5712300";

SceneObject& Create(const char* name, SceneObject* parent = nullptr) {
    return engine::Runtime::Current().Create(name, parent);
}

engine::SpriteRenderer& Sprite(SceneObject& object, const std::string& picture, int order) {
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.SetPicture(picture);
    sprite.SetSortingOrder(order);
    return sprite;
}

} // namespace

// Hands the runtime the Build function under the scene's name, so nothing is created until the
// runtime builds the scene.
void GameplayScene::Register(engine::Runtime& runtime) { runtime.RegisterScene(kName, Build); }

std::vector<std::string> GameplayScene::CatalogueProblems() {
    return StageCatalogueValidator::Problems(ShippedStageCatalogue::Shared());
}

void GameplayScene::Build(engine::Runtime& runtime) {
    // World y points up, unlike the UI's, so the positive constant is negated to pull down. From
    // rest, a body falls 0.5 * 20 * 1 = 10 units in the first second.
    engine::PhysicsWorld::Of(runtime).SetGravity({0, -kGravity});
    BuildCamera();
    engine::SpriteRenderer& backdrop = BuildBackdrop();
    BuildSurvivingManagers();
    TargetController& target = BuildTarget();
    UIManager& screens = GameplayHud::Build();
    // The backdrop is set through the returned reference, after the controller has been added. Its
    // other fields are filled after AddComponent too, so GameManager's constructor cannot read any
    // of them.
    BuildGameManager(target, GameplayTemplates::Get(), screens).backdropRenderer = &backdrop;
    Create("PlayerController").AddComponent<PlayerController>();
    PlayControls::Build();
}

void GameplayScene::BuildCamera() {
    SceneObject& camera = Create("Main Camera");
    camera.SetTag("MainCamera");
    // Set back from the plane z = 0 where the target lies. The view is orthographic, so this
    // distance does not change how large things look.
    camera.SetLocalPosition({0, 0, -10});
    camera.AddComponent<engine::Camera>().SetOrthographicSize(5);
}

// The backdrop's picture fills the reference view; on a taller or wider screen it grows to
// fill that one.
engine::SpriteRenderer& GameplayScene::BuildBackdrop() {
    SceneObject& backdrop = Create("Backdrop");
    engine::SpriteRenderer& sprite = Sprite(backdrop, PictureNames::Backdrop, SortingOrders::kBackdrop);
    backdrop.AddComponent<engine::ScreenFill>();
    return sprite;
}

// A manager that survives from an earlier load keeps its place: the newcomer removes itself.
void GameplayScene::BuildSurvivingManagers() {
    // Every scene that calls this makes the full set again, so each manager must cope with being a
    // duplicate.
    Create("StateManager").AddComponent<QuillmereGames::StateManager>();
    QuillmereGames::SoundManager::CreateIn(engine::Runtime::Current());
    Create("CoinManager").AddComponent<QuillmereGames::CoinManager>();
    // The skins, like the ad ids further down, are written through the reference AddComponent
    // returns. A duplicate must therefore still exist at this point, and may remove itself only
    // after these lines have run.
    Create("CharacterManager").AddComponent<CharacterManager>().characters = KnifeSkinCatalogue::Templates();
    Create("DailyRewardManager").AddComponent<QuillmereGames::DailyRewardManager>();
    Create("DailyMissions").AddComponent<QuillmereGames::DailyMissions>();
    Create("PlayStats").AddComponent<QuillmereGames::PlayStats>();
    Create("Achievements").AddComponent<QuillmereGames::Achievements>();
    AdsManager& ads = Create("AdsManager").AddComponent<AdsManager>();
    ads.gameId_Android = kAdsGameIdAndroid;
    ads.gameId_Ios = kAdsGameIdIos;
    // The shortcuts, the saving notice and the mission toast are not tied to gameplay, so they are
    // made here, where the other scenes get them as well.
    PlayControls::BuildShortcuts();
    SavingNoticeLayout::Build();
    MissionLayout::BuildToast();
}

// The pieces lie on the disc where they were cut from, waiting inactive for the break.
TargetController& GameplayScene::BuildTarget() {
    SceneObject& target = Create("Target");
    target.SetLocalPosition(kTargetPosition);
    Sprite(target, PictureNames::Target, SortingOrders::kTarget);
    // The radius is 188 / 128 = 1.46875, so with the centre at 1.5 the rim runs from 0.03125 up to
    // 2.96875. A new picture size must be carried into kTargetRadius, or knives would meet the rim
    // away from where it is drawn.
    target.AddComponent<engine::CircleCollider>().SetRadius(kTargetRadius);
    for (int i = 0; i < PictureNames::DiscPieces; ++i) {
        // Each piece is a child left at the target's own origin, so it turns with the disc until
        // the break. It is switched off after its body is added, which keeps the body out of play
        // until then.
        SceneObject& piece = Create("Piece", &target);
        Sprite(piece, PictureNames::Piece(PictureNames::Target, i), SortingOrders::kPieces);
        piece.AddComponent<engine::RigidBody>();
        piece.SetActive(false);
    }
    // Added last, when the collider and the pieces are already in place for it to use.
    return target.AddComponent<TargetController>();
}

GameManager& GameplayScene::BuildGameManager(TargetController& target, const GameplayTemplates& templates,
                                             UIManager& screens) {
    GameManager& game = Create("GameManager").AddComponent<GameManager>();
    // Shared with no owner: the shipped catalogue lives as long as the program.
    game.stages = std::shared_ptr<const StageCatalogue>(std::shared_ptr<const StageCatalogue>(), &ShippedStageCatalogue::Shared());
    game.knifeEnableColor = engine::Color::White();
    game.knifeDisableColor = engine::Color::Hex(0x8A93B8, 0.35f);  // a used knife, faint on the backdrop
    game.targetControl = &target;
    // Set by GameplayHud::Build, so the HUD has to be built before this runs.
    game.knifeCountUI = screens.knifeCountUI;
    game.hud = &screens;
    // The templates struct is a temporary in Build that ends with the call, so its eight pointers
    // are copied out one by one and no reference to the struct is kept.
    game.coinTemplate = templates.coin;
    game.staticKnifeTemplate = templates.staticKnife;
    game.dynamicKnifeTemplate = templates.dynamicKnife;
    game.obstacleTemplate = templates.obstacle;
    game.knifeImgTemplate = templates.knifeImg;
    game.hitTargetParticleTemplate = templates.hitTargetParticle;
    game.coinExplodeParticleTemplate = templates.coinExplodeParticle;
    game.bossExplodeParticleTemplate = templates.bossExplodeParticle;
    return game;
}
