#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

// A picture made in memory: RGBA bytes (R, G, B, A in that order per pixel, straight
// alpha), row by row from the top. pixelsPerUnit fixes its size in world units, and
// pivot (0..1, from the bottom left) the point that sits at the object's position.
struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};

    Vec2 SizeInUnits() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

} // namespace engine
