#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"

class AttemptReport;

namespace engine {
class Runtime;
}

// Puts the game into a runtime: the build's store page (RIMSHOT_STORE_URL) for the rate
// button, the address a shared result names (ShareAddress), the pictures and sounds, the UI's input step (with the autoplayer
// feeding it when --autoplay asks), the seed, and the scenes ("Gameplay", then the shop,
// "Character"), with the one --scene names (else "Gameplay") loaded. A report, when given,
// watches every frame of the run and writes its lines until the runtime ends.
class GameSession {
public:
    // Sounds::Later leaves the sounds to the caller (sound::SoundLibrary), who must then hand
    // them to the sound manager (SoundManager::FillFromClipLibrary): the web page makes them
    // after its first frame.
    enum class Sounds { Now, Later };
    static void Start(engine::Runtime& runtime, const Options& options, std::shared_ptr<AttemptReport> report = nullptr,
                      Sounds sounds = Sounds::Now);
    // Draws the pictures and makes the sounds that are not made yet; Start does it too.
    // Safe on another thread while nothing else uses the picture and clip libraries.
    static void BuildMedia();
    // The scene a run starts in unless --scene names another.
    static constexpr const char* kFirstScene = "Gameplay";
    // Whether Start registers a scene of that name; the names, in build-list order.
    static bool HasScene(const std::string& name);
    // Where a shared result says the game is: the build's store page when it is an address
    // the rate button opens, else the game's site (RIMSHOT_SITE_URL, never empty).
    static std::string ShareAddress();
    static std::vector<std::string> SceneNames();
};
