#pragma once
#include <functional>
#include <vector>

#include "engine/core/Cloneable.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

// A tappable area over its object's rect. It fires its click handlers once, on a release
// over itself, when the press began on it too (see UiSystem). A press that lands on an
// interactable button is claimed, so the game does not also take it as a tap. A button
// that is not interactable takes presses (those below it get none) but neither claims nor
// fires. Its look is a tint multiplied into the image on its object: normal, pressed
// (while a press that began on it is held over it) or disabled (not interactable).
// Copies of a button copy its handlers.
class UiButton : public Cloneable<UiButton, Component> {
public:
    using Handler = std::function<void()>;

    UiButton() = default;
    UiButton(const UiButton& other);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    Color NormalTint() const { return normalTint_; }
    Color PressedTint() const { return pressedTint_; }
    Color DisabledTint() const { return disabledTint_; }
    void SetTints(Color normal, Color pressed, Color disabled);
    // The tint for the button's state now.
    Color CurrentTint() const;

    void AddOnClick(Handler handler) { onClick_.push_back(std::move(handler)); }
    void ClearOnClick() { onClick_.clear(); }
    std::size_t OnClickCount() const { return onClick_.size(); }
    // Runs the handlers in the order they were added, on the list as it was when it began,
    // so a handler may add handlers or destroy the button.
    void Click() const;

    bool IsPressed() const { return pressed_; }
    // Set by the UI system as a press goes on and off the button.
    void SetPressed(bool pressed) { pressed_ = pressed; }

private:
    bool interactable_ = true;
    Color normalTint_ = Color::White();
    Color pressedTint_{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint_{0.78f, 0.78f, 0.78f, 0.5f};
    std::vector<Handler> onClick_;
    bool pressed_ = false;
};

} // namespace engine
