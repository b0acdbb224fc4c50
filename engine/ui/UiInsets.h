#pragma once

namespace engine {

// Distances in from the four edges of a rect, in reference pixels.
struct UiInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
    constexpr bool operator==(const UiInsets&) const = default;
};

} // namespace engine
