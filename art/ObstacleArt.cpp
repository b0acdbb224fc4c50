/*
 * Draws an obstacle as layered fills, later ones covering earlier ones. Each kind is designed on a
 * 64 x 64 grid with y growing downwards; Draw works out the scale from that grid to the canvas and
 * passes it to the method for the kind, which multiplies its coordinates and sizes by it.
 */
#include "art/ObstacleArt.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "art/Capsule.h"
#include "art/Circle.h"
#include "art/Palette.h"
#include "art/Polygon.h"
#include "art/Ring.h"
#include "art/ScreenAngle.h"
#include "art/Shading.h"

namespace art {

void ObstacleArt::Draw(Canvas& canvas, Kind kind) {
    // The shorter side sets the scale, so the grid fits both ways: a 128 x 96 canvas gives 1.5 and
    // leaves the right 32 pixels unused.
    const float s = std::min(canvas.Width(), canvas.Height()) / 64.0f;
    switch (kind) {
    case Kind::Apple: DrawApple(canvas, s); break;
    case Kind::Stone: DrawStone(canvas, s); break;
    case Kind::Nut: DrawNut(canvas, s); break;
    }
}

void ObstacleArt::DrawApple(Canvas& canvas, float s) {
    auto at = [s](float x, float y) { return engine::Vec2{x * s, y * s}; };
    // The body: two lobes over a rounder bottom.
    Circle left(at(23, 35), 18 * s), right(at(41, 35), 18 * s), bottom(at(32, 42), 19 * s);
    for (const Circle* part : {&left, &right, &bottom}) canvas.Fill(*part, Palette::Red);
    // The first colour has zero alpha, so only the dark one shows.
    Shading::Bevel(canvas, bottom, {1, 1}, 8 * s, engine::Color::Hex(0xFFFFFF, 0), Palette::RedDark.WithAlpha(0.6f));
    canvas.Fill(Polygon::Ellipse(at(21, 29), 5 * s, 8 * s, -30), engine::Color::Hex(0xFFFFFF, 0.55f));
    canvas.Fill(Capsule(at(32, 21), at(35, 6), 4 * s), Palette::Bark);
    canvas.Fill(Polygon::Ellipse(at(44, 11), 9 * s, 4.5f * s, 25), Palette::Green);
    canvas.Fill(Capsule(at(37, 13), at(50, 9), 1.2f * s), Palette::GreenDark);
}

// A rounded lump of grey stone with a lighter speckle and a crack.
void ObstacleArt::DrawStone(Canvas& canvas, float s) {
    auto at = [s](float x, float y) { return engine::Vec2{x * s, y * s}; };
    const Polygon lump({at(6, 58), at(4, 40), at(12, 20), at(28, 9), at(44, 11), at(57, 26), at(60, 46), at(56, 59)});
    canvas.Fill(lump, engine::Color::Hex(0x8A8F99));
    Shading::Bevel(canvas, Circle(at(32, 36), 27 * s), {1, 1}, 9 * s, engine::Color::Hex(0xFFFFFF, 0),
                   engine::Color::Hex(0x3E424A, 0.55f));
    canvas.Fill(Polygon::Ellipse(at(22, 24), 8 * s, 4 * s, -25), engine::Color::Hex(0xFFFFFF, 0.35f));
    for (const auto& [x, y] : {std::pair{38.0f, 40.0f}, std::pair{20.0f, 46.0f}, std::pair{46.0f, 26.0f}})
        canvas.Fill(Circle(at(x, y), 2.2f * s), engine::Color::Hex(0xB9BDC6));
    // The crack comes last because it runs over the edge of the speck at (38, 40).
    canvas.Fill(Capsule(at(30, 50), at(40, 33), 1.1f * s), engine::Color::Hex(0x4A4E57));
}

// A hex nut seen from the front: six flat sides around a threaded hole.
void ObstacleArt::DrawNut(Canvas& canvas, float s) {
    const engine::Vec2 o{32 * s, 34 * s};
    std::vector<engine::Vec2> corners;
    // Corners at 30, 90 and on to 330 degrees put points at top and bottom and upright sides left
    // and right. The lowest corner lies at 34 + 29 = 63, just inside the grid.
    for (int i = 0; i < 6; ++i) corners.push_back(o + ScreenAngle::Direction(30.0f + 60.0f * i) * (29 * s));
    const Polygon hex(corners);
    canvas.Fill(hex, Palette::SteelShade);
    Shading::Bevel(canvas, Circle(o, 27 * s), {-1, -1}, 7 * s, Palette::Highlight, Palette::Shadow);
    canvas.Fill(Ring(o, 15 * s, 8 * s), Palette::Steel);
    canvas.Fill(Circle(o, 11 * s), engine::Color::Hex(0x2A2F3A));
    // The threads must follow the hole's dark disc, which would cover them: both radii lie within
    // its 11.
    for (float r : {6.0f, 9.0f}) canvas.Fill(Ring(o, r * s, 1.2f * s), engine::Color::Hex(0x5A6272));
}

} // namespace art
