#pragma once
#include "art/Canvas.h"

namespace art {

// Boss: a vinyl record, its grooves catching the light and a red label. Drawn as a disc of the given radius around centre, at any size.
class RecordArt {
public:
    static void Draw(Canvas& canvas, engine::Vec2 centre, float radius);
};

} // namespace art
