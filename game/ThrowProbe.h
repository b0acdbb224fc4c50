#pragma once

class DynamicKnifeController;

// Asks, without throwing, what a throw of a knife would meet now: the three upward rays a
// throw casts at its tap (the knife's left edge, right edge and centre, 10 units, the
// knife's own collider left out). The path is clear when no ray meets an object tagged
// "Finish" and the centre ray meets something (the target). The autoplayer throws on it.
class ThrowProbe {
public:
    static constexpr float kRayLength = 10;

    static bool PathClear(const DynamicKnifeController& knife);
};
