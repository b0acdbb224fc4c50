#pragma once
#include <functional>

#include "engine/core/FrameClock.h"

namespace engine {

// Holds the game still while the program is in the background: the window lost the focus
// or was minimised, or the system sent the app to the background. While any of these
// holds, Apply keeps the clock's time scale at 0; afterwards it gives back the game's own
// scale, the one in force when the pause began or the last non-zero one the game set
// during it. The callback hears every change (true: paused), so music can pause too.
class BackgroundPause {
public:
    enum class Reason { Unfocused, Minimised, Background };

    void SetCallback(std::function<void(bool paused)> callback) { callback_ = std::move(callback); }
    void Set(Reason reason, bool holds);
    bool Paused() const { return reasons_ != 0; }
    // Before every frame.
    void Apply(FrameClock& clock);

private:
    unsigned reasons_ = 0;
    bool holding_ = false;
    float gameScale_ = 1;
    std::function<void(bool)> callback_;
};

} // namespace engine
