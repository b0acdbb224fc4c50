#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/core/InputState.h"
#include "engine/core/Key.h"

namespace engine {

// The game controllers plugged in, through SDL's game controller API. SDL's controller
// subsystem runs for the life of this object (SDL then reports the controllers already
// plugged in as added, too). A controller is opened when SDL reports it added and closed
// when it is removed; the rest are closed with this object. On any open controller A, B
// and Start press Key::ControllerA, ControllerB and ControllerStart on their way down, the
// pad's arrows and the left stick pushed over half way Key::Up, Down, Left and Right.
// Where the subsystem cannot start, the game runs without controllers and says so once.
//
// Poll, once a frame before the events are read, updates the open controllers; while none
// is open it only looks for one plugged in (SDL then reports it added), every
// kFramesBetweenLooks frames, so that a frame with no controller costs no joystick polling.
class SdlGameControllers {
public:
    SdlGameControllers();
    ~SdlGameControllers();
    SdlGameControllers(const SdlGameControllers&) = delete;
    SdlGameControllers& operator=(const SdlGameControllers&) = delete;

    static constexpr int kFramesBetweenLooks = 30;

    void Poll();
    void Apply(const SDL_Event& event, InputState& input);
    std::size_t OpenCount() const { return open_.size(); }
    static std::optional<Key> KeyOf(Uint8 button);

private:
    static bool Start();
    void Open(int deviceIndex);
    void Close(SDL_JoystickID instance);
    void ApplyStick(const SDL_ControllerAxisEvent& axis, InputState& input);

    bool started_ = false;
    std::vector<SDL_GameController*> open_;
    int framesSinceLook_ = 0;
    int stickX_ = 0, stickY_ = 0;  // the way the left stick is held pushed: -1, 0 or 1
};

} // namespace engine
