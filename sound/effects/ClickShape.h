#pragma once

namespace sound {

// The make-up of a click: a short falling ping for its pitch and a hiss of high-passed
// noise for its edge.
struct ClickShape {
    float seconds;
    float startHz;
    float endHz;
    float pingTimeConstant;
    float pingGain;
    float hissTimeConstant;
    float hissGain;
    float hissHighPassHz;
};

} // namespace sound
