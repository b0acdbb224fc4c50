#pragma once
#include "engine/core/Key.h"
#include "engine/core/Vec2.h"

namespace engine {

// This frame's input of the current runtime, read the way game code reads it.
class Input {
public:
    // The primary pointer (mouse button or finger) went down this frame, not on a button.
    static bool PointerPressed();
    // Where the pointer is, in reference canvas pixels from the top left.
    static Vec2 PointerPosition();
    static bool KeyPressed(Key key);
    // The press of `key` is used up: KeyPressed answers false for it until the next frame.
    static void UseUpKey(Key key);
};

} // namespace engine
