/*
 * Sorts each SDL event by type and passes it to the InputState as pointer or key calls. Mouse and
 * finger events share the one pointer, and a finger count kept from event to event tells which
 * lift is the last. After the switch every event also goes through the focus check and then to the
 * controllers, whether or not a case handled it.
 */
#include "engine/sdl/SdlInputMapper.h"

#include "engine/render/ScreenSize.h"

namespace engine {
namespace {
// Finger positions are fractions of the logical canvas, which is the current screen.
Vec2 FingerPoint(const SDL_TouchFingerEvent& finger) {
    const Vec2 screen = ScreenSize::Current();
    return {finger.x * screen.x, finger.y * screen.y};
}
} // namespace

void SdlInputMapper::Apply(const SDL_Event& event, InputState& input) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        const Vec2 point{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
        event.type == SDL_MOUSEBUTTONDOWN ? input.Press(point) : input.Release(point);
        break;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            input.Move({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
        break;
    case SDL_FINGERDOWN:
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        ++fingersDown_;
        input.Press(FingerPoint(event.tfinger));
        break;
    case SDL_FINGERUP:
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        // A lift whose touch began before the window saw it still ends the press.
        fingersDown_ = fingersDown_ > 0 ? fingersDown_ - 1 : 0;
        // Two thumbs down make the count 2: the first lift leaves 1 and the pointer stays pressed,
        // the second gives 0 and releases it at that finger's point.
        if (fingersDown_ == 0) input.Release(FingerPoint(event.tfinger));
        break;
    case SDL_FINGERMOTION:
        if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) input.Move(FingerPoint(event.tfinger));
        break;
    case SDL_KEYDOWN:
        if (event.key.repeat) break;
        // Tab is settled here because KeyOf gets the key code without the modifiers, and it
        // returns nothing for Tab.
        if (event.key.keysym.sym == SDLK_TAB) input.PressKey(event.key.keysym.mod & KMOD_SHIFT ? Key::BackTab : Key::Tab);
        else if (std::optional<Key> key = KeyOf(event.key.keysym.sym)) input.PressKey(*key);
        break;
    default: break;
    }
    if (LosesFocus(event)) input.PressKey(Key::FocusLost);
    controllers_.Apply(event, input);
}

bool SdlInputMapper::LosesFocus(const SDL_Event& event) {
    if (event.type == SDL_APP_WILLENTERBACKGROUND) return true;
    // SDL_Event is a union, so its window member may be read only once the type is known to be a
    // window event.
    if (event.type != SDL_WINDOWEVENT) return false;
    const Uint8 what = event.window.event;
    return what == SDL_WINDOWEVENT_FOCUS_LOST || what == SDL_WINDOWEVENT_MINIMIZED || what == SDL_WINDOWEVENT_HIDDEN;
}

// Keys outside this list give nullopt, and Apply then presses nothing.
std::optional<Key> SdlInputMapper::KeyOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;  // a phone's back button
    case SDLK_m: return Key::M;
    case SDLK_o: return Key::O;
    case SDLK_p: return Key::P;
    case SDLK_F11: return Key::F11;
    default: return std::nullopt;
    }
}

} // namespace engine
