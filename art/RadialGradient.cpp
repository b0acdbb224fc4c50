#include "art/RadialGradient.h"

#include <algorithm>
#include <cmath>

namespace art {

void RadialGradient::Span(engine::Vec2 first, int count, engine::Color* out) const {
    float dy = first.y - centre_.y;
    for (int i = 0; i < count; ++i) {
        float dx = first.x + i - centre_.x;
        float t = inverseRadius_ > 0 ? std::sqrt(dx * dx + dy * dy) * inverseRadius_ : 1.0f;
        out[i] = engine::Color::Lerp(inner_, outer_, std::min(t, 1.0f));
    }
}

} // namespace art
