#pragma once

namespace sound {

// Leaves quiet samples untouched and bends loud ones smoothly towards a ceiling below
// full scale: linear up to the knee, then a tanh curve whose slope matches at the knee.
// The output never reaches the ceiling, so a loud mix is rounded, never hard-clipped.
class SoftClip {
public:
    SoftClip(float knee = 0.7f, float ceiling = 0.98f);

    float Apply(float sample) const;
    // Samples no louder than this pass unchanged.
    float Knee() const { return knee_; }

private:
    float knee_;
    float range_;  // ceiling - knee
};

} // namespace sound
