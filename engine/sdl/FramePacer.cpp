/*
 * Keeps a schedule of due times: Next moves the due time on by Period and sleeps to it, so one
 * late wake-up does not shift the frames after it.
 */
#include "engine/sdl/FramePacer.h"

#include <cstdlib>
#include <thread>

namespace engine {

FramePacer::Clock::duration FramePacer::Period(int rate) const {
    const bool vsyncPaces = vsyncRate_ > 0 && (rate <= 0 || std::abs(vsyncRate_ - rate) <= 1);
    // At a 60 Hz vsync this gives 66, about 15.2 ms, so the sleep ends before the refresh is due.
    const double hz = vsyncPaces ? vsyncRate_ * 1.1 : (rate > 0 ? rate : 60);
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hz));
}

float FramePacer::Next(int rate) {
    const Clock::duration period = Period(rate);
    Clock::time_point now = Clock::now();
    if (!started_) {
        started_ = true;
        due_ = last_ = now;
        return 1.0f / static_cast<float>(rate > 0 ? rate : 60);
    }
    due_ += period;
    if (due_ + period < now) {
        due_ = now;
    } else if (due_ > now) {
        std::this_thread::sleep_until(due_);
        now = Clock::now();
    }
    const float delta = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    return delta;
}

} // namespace engine
