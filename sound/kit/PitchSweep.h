#pragma once
#include <cstddef>

namespace sound {

// A frequency gliding exponentially (evenly in musical pitch) from startHz to endHz over
// `seconds`, then holding endHz. A steady tone is a sweep from a pitch to itself.
class PitchSweep {
public:
    PitchSweep(float startHz, float endHz, float seconds);
    static PitchSweep Steady(float hz) { return PitchSweep(hz, hz, 0); }

    float At(float seconds) const;
    float StartHz() const { return startHz_; }
    std::size_t Frames() const { return frames_; }
    // Factor applied to the frequency every frame while the sweep runs.
    float RatioPerFrame() const { return ratioPerFrame_; }

private:
    float startHz_;
    float endHz_;
    float seconds_;
    std::size_t frames_;
    float ratioPerFrame_;
};

} // namespace sound
