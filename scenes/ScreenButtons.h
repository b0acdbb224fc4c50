#pragma once
#include <functional>

class UIManager;

// What the gameplay scene's buttons do: a handler of the scene's screen controller, found
// when the button fires (a newer controller may have replaced the one of the layout), with
// the button sound before it.
class ScreenButtons {
public:
    static std::function<void()> Clicking(void (UIManager::*handler)());
    static std::function<void()> Clicking(std::function<void(UIManager&)> handler);
};
