#pragma once
#include <optional>
#include <string>

#include "engine/core/Vec2.h"
#include "engine/ui/UiEasing.h"

namespace engine {

// A short tween of a UI object, known by its name: each track that is set moves one value
// from `from` to `to` over the duration, along the easing. Position is the UiRect's
// anchored position, scale the object's x and y scale, alpha its UiGroup's alpha.
struct UiAnimationClip {
    struct Vec2Track {
        Vec2 from, to;
    };
    struct FloatTrack {
        float from = 0, to = 0;
    };

    std::string name;
    float duration = 0.25f;
    UiEasing easing = UiEasing::QuadOut;
    std::optional<Vec2Track> position;
    std::optional<Vec2Track> scale;
    std::optional<FloatTrack> alpha;
};

} // namespace engine
