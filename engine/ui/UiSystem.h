#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace engine {

class Runtime;
class UiButton;

// Brings the pointer to the buttons, in the UI step of the frame (after physics, before
// Update). A press hits the topmost button under it that takes input (see UiWalk for the
// order); when that button is interactable the press is claimed, so Input::PointerPressed
// is false for the game that frame, and the button shows pressed while the press is held
// over it. A release fires the button the press began on if the topmost button under the
// release is that same one, still interactable. Buttons under an inactive object, a group
// that takes no input, or a disabled canvas are not met.
class UiSystem {
public:
    explicit UiSystem(Runtime& runtime) : runtime_(runtime) {}

    // Makes a UI system the runtime's UI step.
    static void Install(Runtime& runtime);
    // The topmost button under a canvas point that takes input, interactable or not.
    static UiButton* ButtonAt(const Runtime& runtime, Vec2 point);

    void Step();

private:
    void Press(Vec2 point);
    void Release(Vec2 point);
    void Hover(Vec2 point);

    Runtime& runtime_;
    Ref<UiButton> pressed_;
};

} // namespace engine
