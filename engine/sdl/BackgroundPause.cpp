/*
 * Set keeps one bit per reason and reports only changes between none and some; Apply carries that
 * state to the clock.
 */
#include "engine/sdl/BackgroundPause.h"

namespace engine {

void BackgroundPause::Set(Reason reason, bool holds) {
    const bool was = Paused();
    const unsigned bit = 1u << static_cast<unsigned>(reason);
    reasons_ = holds ? reasons_ | bit : reasons_ & ~bit;
    if (was != Paused() && callback_) callback_(Paused());
}

void BackgroundPause::Apply(FrameClock& clock) {
    if (Paused()) {
        // Once holding, a zero is taken as the pause's own and not saved.
        if (!holding_ || clock.TimeScale() != 0) gameScale_ = clock.TimeScale();
        holding_ = true;
        clock.SetTimeScale(0);
    } else if (holding_) {
        holding_ = false;
        clock.SetTimeScale(gameScale_);
    }
}

} // namespace engine
