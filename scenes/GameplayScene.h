#pragma once
#include <string>
#include <vector>

namespace engine {
class Runtime;
class SceneObject;
class SpriteRenderer;
}
class GameManager;
class TargetController;
class UIManager;
struct GameplayTemplates;

// The gameplay scene, built in code: camera, backdrop, the managers that outlive a load
// (made first, so that they start before the game controller), the target with its broken
// pieces, the HUD, and the game controller with the shipped stage catalogue.
//
// The pictures must be registered before it is built (art::ArtLibrary::BuildAll).
class GameplayScene {
public:
    static constexpr const char* kName = "Gameplay";
    // World units per second squared: failed knives, pieces and flung knives leave the
    // view within about a second.
    static constexpr float kGravity = 20;

    // Registers the scene with the runtime under kName.
    static void Register(engine::Runtime& runtime);
    // What is wrong with the shipped catalogue, one line per problem naming the record;
    // empty when it can be played.
    static std::vector<std::string> CatalogueProblems();

    static void Build(engine::Runtime& runtime);

    // The pieces the game's other scenes share with this one: the camera, the backdrop, and
    // the managers that outlive a load, which every scene builder makes first.
    static void BuildCamera();
    static engine::SpriteRenderer& BuildBackdrop();
    static void BuildSurvivingManagers();

private:
    static TargetController& BuildTarget();
    static GameManager& BuildGameManager(TargetController& target, const GameplayTemplates& templates, UIManager& screens);
};
