#pragma once

namespace sound {

// Equal-power placement between the speakers: position -1 is hard left, 0 the middle
// (both sides at 0.707), +1 hard right; left^2 + right^2 is always 1, so a sound keeps
// its loudness wherever it is placed.
class Pan {
public:
    explicit Pan(float position = 0);

    float Left() const { return left_; }
    float Right() const { return right_; }

private:
    float left_;
    float right_;
};

} // namespace sound
