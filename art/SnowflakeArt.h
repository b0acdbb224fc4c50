#pragma once
#include "art/Canvas.h"

namespace art {

// Boss: a disc of ice with a six-armed snowflake, each arm with two pairs of branches. Drawn as a disc of the given radius around centre, at any size.
class SnowflakeArt {
public:
    static void Draw(Canvas& canvas, engine::Vec2 centre, float radius);
};

} // namespace art
