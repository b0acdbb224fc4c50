#pragma once

class PauseMenu;

// The controls beyond taps in the gameplay scene: the keyboard and game controller
// shortcuts (KeyboardShortcuts, which then survives the load) and, on a canvas over the
// HUD, the pause button and the pause overlay: a dimmed screen that takes every tap (so
// none throws), with "PAUSED", resume and restart.
class PlayControls {
public:
    static constexpr int kCanvasOrder = 20;

    static PauseMenu& Build();
};
