#pragma once
#include "engine/core/Vec2.h"
#include "engine/ui/PixelRect.h"

namespace engine {

// Where a UI object ended up: its rect in canvas pixels and the product of the scales down
// to it, which its children's offsets and sizes are multiplied by.
struct UiFrame {
    PixelRect rect;
    Vec2 scale{1, 1};
};

} // namespace engine
