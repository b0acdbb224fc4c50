#pragma once
#include <cstdint>
#include <optional>

#include "app/Options.h"
#include "app/ReactionTime.h"
#include "app/RimForecast.h"
#include "engine/core/Vec2.h"

namespace engine {
class InputState;
class SceneObject;
}
class GameManager;
class UIManager;

// Plays the game through the screen, as a player's finger would: on the title panel it
// plays the day's challenge first while the title shows it not done (once a program run, as
// a player tries it when they sit down and again next time if it was lost), then presses
// play; after a loss it takes what the panels offer as a coin-hungry player
// does (the continue, the daily reward, the free coins) before it presses restart; and it
// throws with a tap where no button is. Careful, it throws only when a throw's three rays
// say the path is clear, so it never loses; reckless, as soon as the touch lock is open.
// Human, it plays as a person: it sees the rim and the target's turn so far, and when the
// rim, turned on at the speed it has seen for about its reaction time (the mean, give or
// take the spread), shows a clear path, it taps a reaction time later (a fresh draw for
// every throw), whatever the target did meanwhile. A tap is a press in one frame and a
// release in the next.
class Autoplayer {
public:
    // `seed` draws the human's reaction times; `reactionMs` is their mean.
    explicit Autoplayer(AutoplayMode mode, std::uint32_t seed = 1, int reactionMs = kDefaultReactionMs);

    // Adds this frame's touch to the frame's input; runs before the UI takes the input.
    void Feed(engine::InputState& input);

    // Where a throw is tapped: low on the screen, clear of every button.
    static constexpr engine::Vec2 kThrowPoint{360, 1180};
    static constexpr int kDefaultReactionMs = 250;

private:
    std::optional<engine::Vec2> NextTap();
    std::optional<engine::Vec2> TitleTap(const UIManager& screens);
    std::optional<engine::Vec2> ThrowTap(GameManager& game);
    bool HumanThrowsNow(GameManager& game);
    static std::optional<engine::Vec2> OfferTaken(const UIManager& screens);
    static std::optional<engine::Vec2> ButtonCentre(const engine::SceneObject* button);
    static bool ReadyToThrow(const GameManager& game);

    AutoplayMode mode_;
    std::optional<engine::Vec2> pressedAt_;
    ReactionTime reaction_;
    RimForecast forecast_;
    // When the human's tap lands, in seconds of game time; none while it waits for a chance.
    std::optional<double> tapAt_;
    bool challengeTried_ = false;  // in this program run
};
