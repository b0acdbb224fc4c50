/*
 * Wraps a UIManager handler as a button callback that looks the controller up on each click, and
 * does nothing, sound included, without one.
 */
#include "scenes/ScreenButtons.h"

#include "screens/UIManager.h"

std::function<void()> ScreenButtons::Clicking(void (UIManager::*handler)()) {
    // The lambda picks the std::function overload, so this does not call itself.
    return Clicking([handler](UIManager& screens) { (screens.*handler)(); });
}

std::function<void()> ScreenButtons::Clicking(std::function<void(UIManager&)> handler) {
    return [handler = std::move(handler)] {
        UIManager* screens = UIManager::Instance();
        if (!screens) return;
        screens->PlayButtonSound();
        handler(*screens);
    };
}
