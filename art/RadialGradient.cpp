#include "art/RadialGradient.h"

#include <algorithm>
#include <cmath>

namespace art {

void RadialGradient::Span(engine::Vec2 first, int count, ColourRun& out) const {
    float dy = first.y - centre_.y;
    // A radius of 0 keeps the outer colour: every point is at or beyond it.
    float scale = inverseRadius_, beyond = inverseRadius_ > 0 ? 0.0f : 1.0f;
    for (int i = 0; i < count; ++i) {
        float dx = first.x + i - centre_.x;
        float t = std::min(std::sqrt(dx * dx + dy * dy) * scale + beyond, 1.0f);
        out.Set(i, inner_.r + (outer_.r - inner_.r) * t, inner_.g + (outer_.g - inner_.g) * t,
                inner_.b + (outer_.b - inner_.b) * t, inner_.a + (outer_.a - inner_.a) * t);
    }
}

} // namespace art
