#pragma once
#include "art/Canvas.h"

namespace art {

// Boss: a great eyeball: veined white, a violet iris with its pattern, the pupil and a glint. Drawn as a disc of the given radius around centre, at any size.
class EyeArt {
public:
    static void Draw(Canvas& canvas, engine::Vec2 centre, float radius);
};

} // namespace art
