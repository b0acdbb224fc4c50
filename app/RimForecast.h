#pragma once
#include <deque>
#include <map>

#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace engine {
class SceneObject;
}
class GameManager;

// What a player sees of the target and makes of it: the target's turn so far (its angle,
// frame by frame) gives the turning speed, and the objects on the rim where they are now,
// each with the slide along the rim it has been seen to make. Asked about a moment ahead,
// it turns the rim on at the speed it has seen, slides each object on as seen, and says
// whether a knife thrown then would find its path clear, with a margin for the eye's
// judgement. A turn that speeds up, slows down or reverses meanwhile is what it cannot see
// coming.
class RimForecast {
public:
    // After each frame of play; a new stage (a new game controller) starts afresh.
    void Watch(GameManager& game);
    void Forget() {
        seen_.clear();
        slides_.clear();
    }

    // Degrees per second, counter-clockwise positive, over the last tenth of a second seen.
    float SeenSpeed() const;
    // Whether a knife at the throwing position, thrown `ahead` seconds from now, would meet
    // the target with nothing of the rim's in its way.
    bool ClearAfter(const GameManager& game, float ahead) const;

    // Added to each side of the knife's width when judging a gap, in world units.
    static constexpr float kMargin = 0.03f;

private:
    struct Sight {
        double time;
        float angle;  // unwrapped: it runs on past 360 and below 0
    };
    // Degrees per second over the window of sights.
    static float Rate(const std::deque<Sight>& sights);
    // Adds a sight, unwrapped against the last, and forgets those older than the window.
    static void See(std::deque<Sight>& sights, double time, float angle);
    static bool Blocks(const engine::SceneObject& object, engine::Vec2 centre, float turn, float left, float right);

    std::deque<Sight> seen_;
    // Each rim object's place along the rim, as an angle about the target's centre in the
    // target's own frame; keyed by the object, forgotten with the stage.
    std::map<const engine::SceneObject*, std::deque<Sight>> slides_;
    engine::Ref<GameManager> watched_;
};
