#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Vec3.h"

namespace engine {

// Eases its object in each time it is shown: over `seconds` of unscaled time (so a panel
// over a paused game eases in too) its group's alpha rises from 0 (when `fades`) and its
// scale grows from `fromScale` of its own, both quadratic out. A UiGroup is added when
// there is none.
class UiAppear : public Cloneable<UiAppear, Behaviour> {
public:
    float seconds = 0.2f;
    float fromScale = 1;
    bool fades = true;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // Done easing: at its own alpha and scale.
    bool Settled() const { return elapsed_ >= seconds; }
    // Ends this showing's easing at once.
    void Settle();

private:
    void Apply(float t);

    Vec3 ownScale_{1, 1, 1};
    float elapsed_ = 0;
};

} // namespace engine
