#pragma once
#include <chrono>

namespace engine {

// Paces a frame loop to a target rate by sleeping until each frame is due; it never spins.
// When presents already wait for a display refresh of that rate (vsync), it only guards
// against a vsync that does not hold, at a tenth above the rate. A loop that falls behind
// by more than a frame starts counting again from now instead of rushing to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // The refresh rate that presents wait for; 0 when they do not.
    void SetVsyncRate(int hz) { vsyncRate_ = hz; }
    // Waits until the next frame is due at `rate` frames per second (60 when rate <= 0 and
    // there is no vsync) and answers the seconds since the previous frame began (1 / rate
    // for the first frame).
    float Next(int rate);

private:
    Clock::duration Period(int rate) const;

    int vsyncRate_ = 0;
    bool started_ = false;
    Clock::time_point due_;
    Clock::time_point last_;
};

} // namespace engine
