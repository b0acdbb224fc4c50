#pragma once

class PauseMenu;

// The controls beyond taps: the keyboard and game controller shortcuts, made with the
// managers that outlive a load (in whichever scene the program starts), and in the gameplay
// scene, on a canvas over the HUD, the pause button and the pause overlay: a dimmed screen
// that takes every tap (so none throws), with "PAUSED", resume and restart.
class PlayControls {
public:
    static constexpr int kCanvasOrder = 20;
    // Over the pause menu, under the saving notice.
    static constexpr int kFocusCanvasOrder = 25;

    // KeyboardShortcuts and MenuFocus, which survive the load (later ones remove themselves).
    static void BuildShortcuts();
    static PauseMenu& Build();

private:
    static void BuildMenuFocus();
};
