#include "art/RadialGradient.h"

#include <algorithm>

namespace art {

engine::Color RadialGradient::At(engine::Vec2 p) const {
    float t = radius_ > 0 ? (p - centre_).Length() / radius_ : 1.0f;
    return engine::Color::Lerp(inner_, outer_, std::min(t, 1.0f));
}

} // namespace art
