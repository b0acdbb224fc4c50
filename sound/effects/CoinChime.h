#pragma once
#include "sound/kit/Signal.h"

namespace sound {

// The coin's voice: a quick high grace note leaping up a fourth to a bright ringing
// chime. pitchScale transposes it (1 is the coin on the target), so a cascade of coins
// can climb.
class CoinChime {
public:
    static constexpr float kSeconds = 0.45f;

    static Signal Render(float pitchScale);
};

} // namespace sound
