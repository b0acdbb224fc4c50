#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/ui/UiAnimationClip.h"

namespace engine {

// Plays named states on its object; a state is the clip of that name. Play puts the object
// at the clip's pose for the given point of it at once, then the clip runs on scaled game
// time in the animator's Update (a time scale of 0 holds it, and so does an inactive
// object) and holds its last pose when it ends. Playing a state again starts it over.
// Tracks that need a UiRect or a UiGroup on the object add one when there is none.
class UiAnimator : public Cloneable<UiAnimator, Behaviour> {
public:
    // Adds a clip, or replaces the clip of the same name.
    void AddClip(UiAnimationClip clip);
    const UiAnimationClip* FindClip(const std::string& name) const;
    std::vector<std::string> ClipNames() const;

    // Plays the state from `normalizedTime` (0 its start, 1 its end). An unknown state is
    // an error in the log that changes nothing, and answers false.
    bool Play(const std::string& state, float normalizedTime = 0);
    // The state played last; empty before the first.
    const std::string& CurrentState() const { return currentState_; }
    bool IsPlaying() const { return playing_; }

    void Update() override;

private:
    void Apply(const UiAnimationClip& clip, float elapsed);

    std::vector<UiAnimationClip> clips_;
    std::string currentState_;
    float elapsed_ = 0;
    bool playing_ = false;
};

} // namespace engine
