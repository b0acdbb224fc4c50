#pragma once
#include <optional>

#include "engine/core/Vec2.h"

namespace engine {
class SdlApp;
class SceneObject;
} // namespace engine

// What the page shows of the game to scripts (the browser test reads it), as the object
// window.rimshot, written after every frame:
//   frame         frames run so far
//   mainMs        performance.now() as main() began (ms since navigation)
//   firstFrameMs  performance.now() at the end of the first frame
//   stage, best   the current stage and the best one reached (stored progress)
//   knivesLeft    the knives the stage has left to throw
//   phase         "Prepare", "Playing", "Revive", "GameOver" or "FinishState"
//   menuPaused    the game's pause overlay is up (PauseMenu)
//   paused        the game is held because the page is in the background
//   soundPaused   every sound is held (Audio::PauseAll)
//   soundsMade    every sound of the game has been made (they come after the first frame)
//   screen        the game's screen in reference pixels (ScreenSize): {width, height}
//   safeArea      the UI's safe-area insets on the screen: {left, top, right, bottom}
//   throwClear    a knife thrown now would meet nothing but the target
//   play, restart, share  the centre of that button on the screen (share: the title's
//                 SHARE of the day's challenge), or null when hidden
// Before the game's scene is up, only mainMs, frame, firstFrameMs, paused, soundPaused,
// soundsMade, screen and safeArea are there.
class WebStateProbe {
public:
    explicit WebStateProbe(const engine::SdlApp& app) : app_(app) {}
    // As main() begins.
    static void MarkMain();
    // After each frame.
    void Publish(bool soundsMade);

private:
    static std::optional<engine::Vec2> Centre(const engine::SceneObject* button);

    const engine::SdlApp& app_;
    int frame_ = 0;
};
