#pragma once
#include <optional>

#include "app/Options.h"
#include "engine/core/Vec2.h"

namespace engine {
class InputState;
class SceneObject;
}

// Plays the game through the screen, as a player's finger would: it presses play on the
// title panel, declines the revive offer, presses restart on the game-over panel, and
// throws with a tap where no button is.
// Careful, it throws only when a throw's three rays say the path is clear, so it never
// loses; reckless, as soon as the touch lock is open. A tap is a press in one frame and a
// release in the next.
class Autoplayer {
public:
    explicit Autoplayer(AutoplayMode mode) : mode_(mode) {}

    // Adds this frame's touch to the frame's input; runs before the UI takes the input.
    void Feed(engine::InputState& input);

    // Where a throw is tapped: low on the screen, clear of every button.
    static constexpr engine::Vec2 kThrowPoint{360, 1180};

private:
    std::optional<engine::Vec2> NextTap() const;
    bool WantsToThrow() const;
    static std::optional<engine::Vec2> ButtonCentre(const engine::SceneObject* button);

    AutoplayMode mode_;
    std::optional<engine::Vec2> pressedAt_;
};
