#pragma once
#include "app/Options.h"

namespace engine {
class Runtime;
}

// Puts the game into a runtime: the pictures, the UI's input step (with the autoplayer
// feeding it when --autoplay asks), the seed, and the Gameplay scene, loaded.
class GameSession {
public:
    static void Start(engine::Runtime& runtime, const Options& options);
};
