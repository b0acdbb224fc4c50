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
};

} // namespace engine
