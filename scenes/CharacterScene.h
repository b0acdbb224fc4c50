#pragma once

namespace engine {
class Runtime;
}
class CharacterHandler;

// The knife-skin shop, built in code: the gameplay scene's camera and backdrop, the managers
// that outlive a load (made first, as in the gameplay scene, so that the program may start
// here; survivors of an earlier load keep their place), the large preview of the current
// skin in the world with the unlock burst over it, and the shop's UI (CharacterLayout).
//
// The pictures must be registered before it is built (art::ArtLibrary::BuildAll).
class CharacterScene {
public:
    static constexpr const char* kName = "Character";

    // Registers the scene with the runtime under kName.
    static void Register(engine::Runtime& runtime);
    static void Build(engine::Runtime& runtime);

private:
    static void BuildPreview(CharacterHandler& shop);
    static void BuildUnlockEffect(CharacterHandler& shop);
};
