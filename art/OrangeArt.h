#pragma once
#include "art/Canvas.h"

namespace art {

// Boss: an orange cut across: the peel, the white pith and ten juicy segments around a pale core. Drawn as a disc of the given radius around centre, at any size.
class OrangeArt {
public:
    static void Draw(Canvas& canvas, engine::Vec2 centre, float radius);
};

} // namespace art
