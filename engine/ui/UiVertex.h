#pragma once
#include "engine/core/Vec2.h"

namespace engine {

// A corner of a drawn triangle: where it is in canvas pixels and where it samples the
// picture (0..1 across, 0..1 down).
struct UiVertex {
    Vec2 position;
    Vec2 uv;
};

} // namespace engine
