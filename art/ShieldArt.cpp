/*
 * Paints the shield back to front with plain fills, so the order of the calls is the layering:
 * field, bands, rim, studs, boss. The whole disc is bevelled last, which lays its shading over the
 * finished details.
 */
#include "art/ShieldArt.h"

#include "art/Capsule.h"
#include "art/Circle.h"
#include "art/Palette.h"
#include "art/RadialGradient.h"
#include "art/Ring.h"
#include "art/ScreenAngle.h"
#include "art/Sector.h"
#include "art/Shading.h"

namespace art {

void ShieldArt::Draw(Canvas& canvas, engine::Vec2 o, float r) {
    Circle disc(o, r);
    canvas.Fill(disc, Palette::RedDark);
    // Two opposite quarters are painted, and the red disc shows as the other two. Reaching 0.9r,
    // they run under the rim, whose inner edge is at 0.94 - 0.13 / 2 = 0.875, leaving no gap.
    for (float start : {45.0f, 225.0f}) canvas.Fill(Sector(o, 0, 0.9f * r, start, 90), Palette::Blue);
    for (float degrees : {45.0f, 135.0f}) {
        engine::Vec2 dir = ScreenAngle::Direction(degrees) * (0.86f * r);
        canvas.Fill(Capsule(o - dir, o + dir, 0.11f * r), Palette::Gold);
    }

    canvas.Fill(Ring(o, 0.94f * r, 0.13f * r), Palette::SteelShade);
    canvas.Fill(Ring(o, 0.875f * r, 0.02f * r), Palette::Iron);
    for (int i = 0; i < 16; ++i) {
        engine::Vec2 at = o + ScreenAngle::Direction(i * 22.5f + 11.25f) * (0.94f * r);
        Circle stud(at, 0.035f * r);
        canvas.Fill(stud, Palette::Steel);
        Shading::Bevel(canvas, stud, {-1, -1}, 0.035f * r, Palette::Highlight, Palette::Shadow);
    }

    Circle boss(o, 0.24f * r);
    canvas.Fill(Circle(o, 0.28f * r), Palette::Iron);
    canvas.Fill(boss, RadialGradient(o + engine::Vec2{-0.08f, -0.08f} * r, 0.3f * r, Palette::White, Palette::SteelShade));
    Shading::Bevel(canvas, boss, {-1, -1}, 0.08f * r, Palette::Highlight, Palette::Shadow);
    Shading::Bevel(canvas, disc, {-1, -1}, 0.09f * r, Palette::Highlight, Palette::Shadow);
}

} // namespace art
