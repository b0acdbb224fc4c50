#pragma once
#include "art/Canvas.h"

namespace art {

// The obstacles on the rim, each drawn to fill a square canvas, sitting on its bottom edge:
// a red apple with a leaf, a grey stone and a steel hex nut (PictureNames::Obstacles).
class ObstacleArt {
public:
    enum class Kind { Apple, Stone, Nut };
    static constexpr int kKinds = 3;

    static void Draw(Canvas& canvas, Kind kind = Kind::Apple);

private:
    static void DrawApple(Canvas& canvas, float s);
    static void DrawStone(Canvas& canvas, float s);
    static void DrawNut(Canvas& canvas, float s);
};

} // namespace art
