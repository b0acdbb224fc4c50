#pragma once
#include <array>

#include "art/Canvas.h"
#include "engine/core/Color.h"

namespace art {

// The wooden target: end grain with growth rings inside a ring of bark. Drawn as a disc of the given radius around centre, at any size.
// Eight woods for the ranges of normal stages: oak (PictureNames::Targets[0], the scene's
// own), birch, cherry, ebony, walnut, maple, olive ash and driftwood.
class TargetArt {
public:
    struct Wood {
        engine::Color light, grain, rings, bark;
    };
    static constexpr int kWoods = 8;
    static const std::array<Wood, kWoods>& Woods();

    static void Draw(Canvas& canvas, engine::Vec2 centre, float radius, const Wood& wood);
};

} // namespace art
