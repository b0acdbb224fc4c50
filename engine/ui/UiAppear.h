#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Vec3.h"

namespace engine {

// Eases its object in each time it is shown: over `seconds` of unscaled time (so a panel
// over a paused game eases in too) its group's alpha rises from 0 (when `fades`) and its
// scale grows from `fromScale` of its own, both quadratic out. A UiGroup is added when
// there is none.
//
// With `leaves`, hiding the object (SetActive(false) on it, once it has been shown for a
// frame) eases it out the same way backwards. The object itself is hidden at once, as the
// code that hid it expects; what eases out is an afterimage: a copy put in its place among
// its siblings, every object of it named with " (leaving)", taking no input (its buttons
// not interactable), which fades and shrinks over `seconds` and then goes. The UiAppear of
// the object's own children ease their part of the copy out too.
class UiAppear : public Cloneable<UiAppear, Behaviour> {
public:
    float seconds = 0.2f;
    float fromScale = 1;
    bool fades = true;
    bool leaves = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Done easing: at its own alpha and scale.
    bool Settled() const { return elapsed_ >= seconds; }
    // Ends this showing's easing at once.
    void Settle();
    bool IsAfterimage() const { return afterimage_; }

private:
    void Apply(float t);
    void LeaveAnAfterimage();

    Vec3 ownScale_{1, 1, 1};
    float elapsed_ = 0;
    bool shown_ = false;       // a frame has passed since it was shown
    bool afterimage_ = false;  // this is (part of) an afterimage, easing out
    bool goesWhenDone_ = false;  // the afterimage's own root
};

} // namespace engine
