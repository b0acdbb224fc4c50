#include "art/LinearGradient.h"

#include <algorithm>

namespace art {

LinearGradient::LinearGradient(engine::Vec2 a, engine::Vec2 b, engine::Color from, engine::Color to)
    : a_(a), from_(from), to_(to) {
    engine::Vec2 d = b - a;
    float lengthSquared = d.Dot(d);
    step_ = lengthSquared > 0 ? d / lengthSquared : engine::Vec2{};
}

engine::Color LinearGradient::At(engine::Vec2 p) const {
    return engine::Color::Lerp(from_, to_, std::clamp((p - a_).Dot(step_), 0.0f, 1.0f));
}

} // namespace art
