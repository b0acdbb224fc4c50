/*
 * Colours a row of pixels by projecting each onto the gradient's line.
 */
#include "art/LinearGradient.h"

#include <algorithm>

namespace art {

LinearGradient::LinearGradient(engine::Vec2 a, engine::Vec2 b, engine::Color from, engine::Color to)
    : a_(a), from_(from), to_(to) {
    engine::Vec2 d = b - a;
    float lengthSquared = d.Dot(d);
    // Coinciding ends would divide by zero; a zero step keeps t at 0, so `from` fills everything.
    step_ = lengthSquared > 0 ? d / lengthSquared : engine::Vec2{};
}

void LinearGradient::Span(engine::Vec2 first, int count, ColourRun& out) const {
    float t0 = (first - a_).Dot(step_);
    for (int i = 0; i < count; ++i) {
        engine::Color c = engine::Color::Lerp(from_, to_, std::clamp(t0 + i * step_.x, 0.0f, 1.0f));
        out.Set(i, c.r, c.g, c.b, c.a);
    }
}

} // namespace art
