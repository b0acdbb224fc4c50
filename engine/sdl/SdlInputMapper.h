#pragma once
#include <optional>

#include <SDL.h>

#include "engine/core/InputState.h"
#include "engine/core/Key.h"
#include "engine/sdl/SdlGameControllers.h"

namespace engine {

// Turns SDL's input events into the frame's InputState. The renderer's logical size has
// already put pointer events into the reference canvas, so positions arrive in reference
// pixels from its top left (outside 0..size in the letterbox bars).
// - The left mouse button presses and releases the pointer; moving the mouse moves it.
// - Every finger that goes down presses the pointer at its point (quick taps with two
//   thumbs are two taps); the pointer is released when the last finger lifts.
// - SDL's mouse events made from touches, and touch events made from the mouse, are
//   ignored, so one tap never counts twice.
// - Keys the game knows (Key) are pressed on their first key-down; repeats are ignored.
// - Game controllers come and go with SDL's reports and press their keys (SdlGameControllers).
// - Losing the focus, being minimised or hidden, or going to the background presses
//   Key::FocusLost.
class SdlInputMapper {
public:
    // Once a frame, before the events are read (SdlGameControllers::Poll).
    void Poll() { controllers_.Poll(); }
    void Apply(const SDL_Event& event, InputState& input);
    static std::optional<Key> KeyOf(SDL_Keycode key);
    const SdlGameControllers& Controllers() const { return controllers_; }

private:
    static bool LosesFocus(const SDL_Event& event);

    int fingersDown_ = 0;
    SdlGameControllers controllers_;
};

} // namespace engine
