#include "engine/sdl/SdlGameControllers.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

SdlGameControllers::SdlGameControllers() : started_(Start()) {
    if (!started_) Log::Warning(std::string("no game controllers: ") + SDL_GetError());
}

// SDL would update every joystick, and look for new ones, in every pump of its events;
// Poll does that only as often as it is needed.
bool SdlGameControllers::Start() {
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

void SdlGameControllers::Poll() {
    if (!started_ || (open_.empty() && ++framesSinceLook_ < kFramesBetweenLooks)) return;
    framesSinceLook_ = 0;
    SDL_JoystickUpdate();
}

SdlGameControllers::~SdlGameControllers() {
    // Controllers are closed while the subsystem still runs, so this comes before shutting it
    // down.
    for (SDL_GameController* controller : open_) SDL_GameControllerClose(controller);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGameControllers::Apply(const SDL_Event& event, InputState& input) {
    switch (event.type) {
    // SDL gives a device index in this event but an instance id in the removal below, so Open and
    // Close take different kinds of number.
    case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: Close(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
        if (std::optional<Key> key = KeyOf(event.cbutton.button)) input.PressKey(*key);
        break;
    case SDL_CONTROLLERAXISMOTION: ApplyStick(event.caxis, input); break;
    default: break;
    }
}

std::optional<Key> SdlGameControllers::KeyOf(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return Key::ControllerA;
    case SDL_CONTROLLER_BUTTON_B: return Key::ControllerB;
    case SDL_CONTROLLER_BUTTON_START: return Key::ControllerStart;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
    default: return std::nullopt;
    }
}

// The left stick pushed past half way presses the arrow that way once; it must come back
// within a quarter of the way before it presses again.
void SdlGameControllers::ApplyStick(const SDL_ControllerAxisEvent& axis, InputState& input) {
    // Axis values run from -32768 to 32767, so these are a half and a quarter of the way.
    constexpr int kPush = 16384, kRelease = 8192;
    const bool horizontal = axis.axis == SDL_CONTROLLER_AXIS_LEFTX;
    if (!horizontal && axis.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    int& pushed = horizontal ? stickX_ : stickY_;
    if (std::abs(axis.value) < kRelease) {
        pushed = 0;
        return;
    }
    // Readings of 17000, 12000, 20000, 5000 and 17000 press twice: the first presses, the next two
    // find the stick still held, 5000 clears it and the last presses again. A swing straight to
    // the other side, with no reading under kRelease between, presses nothing.
    if (pushed != 0 || std::abs(axis.value) < kPush) return;
    // SDL's axes are negative to the left and upwards.
    pushed = axis.value < 0 ? -1 : 1;
    if (horizontal) input.PressKey(pushed < 0 ? Key::Left : Key::Right);
    else input.PressKey(pushed < 0 ? Key::Up : Key::Down);
}

// A controller SDL reports twice (added at start-up and again) is opened once.
void SdlGameControllers::Open(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning(std::string("cannot open a game controller: ") + SDL_GetError());
        return;
    }
    if (std::find(open_.begin(), open_.end(), controller) != open_.end()) {
        SDL_GameControllerClose(controller);  // SDL counts opens: this one only
        return;
    }
    const char* name = SDL_GameControllerName(controller);
    Log::Info(std::string("game controller: ") + (name ? name : "unnamed"));
    open_.push_back(controller);
}

void SdlGameControllers::Close(SDL_JoystickID instance) {
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(instance);
    auto found = std::find(open_.begin(), open_.end(), controller);
    // The lookup gives null for an instance that is not open, for example one whose opening
    // failed, and there is then nothing to close.
    if (!controller || found == open_.end()) return;
    SDL_GameControllerClose(controller);
    open_.erase(found);
}

} // namespace engine
