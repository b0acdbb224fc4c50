#pragma once
#include "engine/render/Picture.h"

namespace art {

// The program's icon: three knives stuck in the wooden target on a rounded night-blue
// tile, drawn at the size asked for.
class AppIconArt {
public:
    // size must be positive (std::invalid_argument otherwise).
    static engine::Picture Picture(int size);
};

} // namespace art
