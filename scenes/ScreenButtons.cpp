/*
 * Wraps a screen controller's handler into a click action: at the click the controller is looked
 * up, the button sound plays, then the handler runs. The member-function form goes through the
 * other.
 */
#include "scenes/ScreenButtons.h"

#include "engine/core/Check.h"
#include "screens/UIManager.h"

std::function<void()> ScreenButtons::Clicking(void (UIManager::*handler)()) {
    return Clicking([handler](UIManager& screens) { (screens.*handler)(); });
}

std::function<void()> ScreenButtons::Clicking(std::function<void(UIManager&)> handler) {
    return [handler = std::move(handler)] {
        UIManager* screens = UIManager::Instance();
        ENGINE_CHECK(screens, "a screen button was clicked in a scene with no UIManager: build its buttons with the screens");
        if (!screens) return;
        screens->PlayButtonSound();
        handler(*screens);
    };
}
