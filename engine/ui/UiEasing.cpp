/*
 * Maps a tween's progress to its eased value, one formula per curve, each giving 0 at 0 and 1 at
 * 1.
 */
#include "engine/ui/UiEasing.h"

#include <algorithm>

namespace engine {

float Ease(UiEasing easing, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (easing) {
    case UiEasing::Linear: return t;
    case UiEasing::QuadIn: return t * t;
    case UiEasing::QuadOut: return t * (2 - t);
    case UiEasing::QuadInOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case UiEasing::BackOut: {
        constexpr float overshoot = 1.70158f;
        float u = t - 1;
        // Goes above 1 on the way: t 0.5 gives about 1.09.
        return 1 + u * u * ((overshoot + 1) * u + overshoot);
    }
    }
    return t;
}

} // namespace engine
