#pragma once
#include "engine/core/Vec2.h"

namespace engine {

// Where something sits inside a rect: left, centre or right by top, middle or bottom.
enum class UiAlign { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

// The alignment as a fraction of the free space, (0, 0) top left to (1, 1) bottom right.
constexpr Vec2 AlignmentFraction(UiAlign align) {
    int index = static_cast<int>(align);
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

} // namespace engine
