#pragma once
#include "art/Canvas.h"

namespace art {

// Boss: a banded ice giant with a storm, lit from the top left. Drawn as a disc of the given radius around centre, at any size.
class PlanetArt {
public:
    static void Draw(Canvas& canvas, engine::Vec2 centre, float radius);
};

} // namespace art
