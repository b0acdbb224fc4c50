#pragma once

namespace engine {

// The keys the game listens to: keys of the keyboard, buttons of a game controller, and
// FocusLost, pressed by the backend in the frame the program loses the focus or goes to
// the background (so a game can show that it is held).
// The arrows come from the keyboard's arrow keys and from a controller's pad and left stick.
// Tab is the Tab key alone, BackTab Tab with Shift.
enum class Key {
    Space, Enter, Up, Down, Left, Right, Escape, M, O, P, F11, Tab, BackTab,
    ControllerA, ControllerB, ControllerStart, FocusLost
};

} // namespace engine
