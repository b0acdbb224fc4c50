/*
 * Chooses the tint from the button's state, disabled before pressed, and runs its click handlers.
 */
#include "engine/ui/UiButton.h"

namespace engine {

// The pressed state is left out: a copy starts unpressed, even when made while the original is
// held.
UiButton::UiButton(const UiButton& other)
    : Cloneable(other),
      interactable_(other.interactable_),
      normalTint_(other.normalTint_),
      pressedTint_(other.pressedTint_),
      disabledTint_(other.disabledTint_),
      onClick_(other.onClick_) {}

void UiButton::SetTints(Color normal, Color pressed, Color disabled) {
    normalTint_ = normal;
    pressedTint_ = pressed;
    disabledTint_ = disabled;
}

Color UiButton::CurrentTint() const {
    if (!interactable_) return disabledTint_;
    return pressed_ ? pressedTint_ : normalTint_;
}

void UiButton::Click() const {
    const std::vector<Handler> handlers = onClick_;
    for (const Handler& handler : handlers) handler();
}

} // namespace engine
