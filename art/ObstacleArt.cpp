/*
 * Paints the apple in 64-pixel design coordinates scaled to the canvas, with body, shading, shine,
 * stalk and leaf laid over one another in that order.
 */
#include "art/ObstacleArt.h"

#include <algorithm>

#include "art/Capsule.h"
#include "art/Circle.h"
#include "art/Palette.h"
#include "art/Polygon.h"
#include "art/Shading.h"

namespace art {

void ObstacleArt::Draw(Canvas& canvas) {
    // The shorter side sets the scale, so a 128 x 128 canvas gives s = 2 and nothing is stretched.
    float s = std::min(canvas.Width(), canvas.Height()) / 64.0f;
    auto at = [s](float x, float y) { return engine::Vec2{x * s, y * s}; };
    // The body: two lobes over a rounder bottom.
    Circle left(at(23, 35), 18 * s), right(at(41, 35), 18 * s), bottom(at(32, 42), 19 * s);
    // All three parts share one opaque colour, so their overlaps leave no seams.
    for (const Circle* part : {&left, &right, &bottom}) canvas.Fill(*part, Palette::Red);
    Shading::Bevel(canvas, bottom, {1, 1}, 8 * s, engine::Color::Hex(0xFFFFFF, 0), Palette::RedDark.WithAlpha(0.6f));
    canvas.Fill(Polygon::Ellipse(at(21, 29), 5 * s, 8 * s, -30), engine::Color::Hex(0xFFFFFF, 0.55f));
    canvas.Fill(Capsule(at(32, 21), at(35, 6), 4 * s), Palette::Bark);
    canvas.Fill(Polygon::Ellipse(at(44, 11), 9 * s, 4.5f * s, 25), Palette::Green);
    canvas.Fill(Capsule(at(37, 13), at(50, 9), 1.2f * s), Palette::GreenDark);
}

} // namespace art
