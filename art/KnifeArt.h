#pragma once
#include <string>

#include "art/Canvas.h"
#include "art/Frame.h"
#include "art/KnifeStyle.h"
#include "engine/render/Picture.h"

namespace art {

// Draws knives. Every knife is designed in one box of kWidth x kHeight pixels, pointing
// up, with its tip at the middle of the top edge, (kWidth / 2, 0); the blade fills the
// top 90 pixels, the guard, handle and pommel the rest.
class KnifeArt {
public:
    static constexpr float kWidth = 40;
    static constexpr float kHeight = 154;

    static void Draw(Canvas& canvas, const Frame& frame, const KnifeStyle& style);
    // The knife alone, its design box scaled by `scale`, pivot at the picture's centre.
    static engine::Picture Picture(std::string name, const KnifeStyle& style, float scale, float pixelsPerUnit);
};

} // namespace art
