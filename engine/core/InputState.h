#pragma once
#include <bitset>

#include "engine/core/Key.h"
#include "engine/core/Vec2.h"

namespace engine {

// What the pointer and keys did this frame. A backend fills it at the start of a frame;
// the UI claims a press that lands on a button, so the game does not also see it as a tap.
class InputState {
public:
    void BeginFrame() { pressed_ = false; released_ = false; claimed_ = false; keys_.reset(); }
    // A press (mouse button or finger) at a point in reference canvas pixels, origin at the
    // top left of the canvas.
    void Press(Vec2 canvasPoint) { pressed_ = true; held_ = true; position_ = canvasPoint; }
    void Release(Vec2 canvasPoint) { released_ = true; held_ = false; position_ = canvasPoint; }
    void Move(Vec2 canvasPoint) { position_ = canvasPoint; }
    void PressKey(Key key) { keys_.set(static_cast<std::size_t>(key)); }
    void ClaimPointer() { claimed_ = true; }

    bool PointerPressed() const { return pressed_ && !claimed_; }
    bool PointerPressedRaw() const { return pressed_; }
    bool PointerReleased() const { return released_; }
    bool PointerHeld() const { return held_; }
    bool PointerClaimed() const { return claimed_; }
    Vec2 PointerPosition() const { return position_; }
    bool KeyPressed(Key key) const { return keys_.test(static_cast<std::size_t>(key)); }
    // A key whose press has done its work (a menu button took it) reads as not pressed for
    // the rest of the frame, so nothing else acts on it too.
    void UseUpKey(Key key) { keys_.reset(static_cast<std::size_t>(key)); }

private:
    bool pressed_ = false, released_ = false, held_ = false, claimed_ = false;
    Vec2 position_;
    std::bitset<32> keys_;
};

} // namespace engine
