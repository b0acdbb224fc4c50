/*
 * Layers the tyre from rubber and tread to the hub and its details, each fill covering what lies
 * under it. Cap, hub and disc are bevelled last so that their shading falls over finished parts.
 */
#include "art/TyreArt.h"

#include "art/Circle.h"
#include "art/LinearGradient.h"
#include "art/Palette.h"
#include "art/Polygon.h"
#include "art/Ring.h"
#include "art/ScreenAngle.h"
#include "art/Shading.h"

namespace art {

namespace {

// One tread block: a slanted quad across the outer band.
Polygon TreadBlock(engine::Vec2 o, float r, float degrees) {
    auto at = [&](float angle, float distance) { return o + ScreenAngle::Direction(degrees + angle) * (distance * r); };
    // Both edges span 9 degrees, but the inner one is shifted by 3 (-1.5 to 7.5), which gives the
    // slant. At one block every 15 degrees, 6 degrees of rubber show between neighbours.
    return Polygon({at(-4.5f, 0.97f), at(4.5f, 0.97f), at(7.5f, 0.76f), at(-1.5f, 0.76f)});
}

} // namespace

void TyreArt::Draw(Canvas& canvas, engine::Vec2 o, float r) {
    const engine::Color tread = engine::Color::Hex(0x454959);
    Circle disc(o, r);
    canvas.Fill(disc, Palette::Rubber);
    for (int i = 0; i < 24; ++i) canvas.Fill(TreadBlock(o, r, i * 15.0f), tread);
    canvas.Fill(Ring(o, 0.68f * r, 0.03f * r), tread);

    Circle hub(o, 0.55f * r);
    canvas.Fill(hub, LinearGradient(o - engine::Vec2{0.4f, 0.4f} * r, o + engine::Vec2{0.4f, 0.4f} * r, Palette::Steel,
                                    Palette::SteelShade));
    canvas.Fill(Ring(o, 0.55f * r, 0.04f * r), Palette::Iron);
    for (int i = 0; i < 5; ++i) {
        Circle hole(o + ScreenAngle::Direction(90 + i * 72.0f) * (0.33f * r), 0.11f * r);
        canvas.Fill(hole, Palette::Rubber);
        // The direction is opposite to the other bevels, so the hole looks sunk.
        Shading::Bevel(canvas, hole, {1, 1}, 0.05f * r, engine::Color::Hex(0xFFFFFF, 0.2f), Palette::Shadow);
    }
    Circle cap(o, 0.13f * r);
    canvas.Fill(cap, Palette::Iron);
    // Starting at 54, not 90, sets these 36 degrees from the holes, half the 72 degree step.
    for (int i = 0; i < 5; ++i)
        canvas.Fill(Circle(o + ScreenAngle::Direction(54 + i * 72.0f) * (0.2f * r), 0.03f * r), Palette::Iron);
    Shading::Bevel(canvas, cap, {-1, -1}, 0.05f * r, Palette::Highlight, Palette::Shadow);
    Shading::Bevel(canvas, hub, {-1, -1}, 0.06f * r, Palette::Highlight, Palette::Shadow);
    Shading::Bevel(canvas, disc, {-1, -1}, 0.09f * r, engine::Color::Hex(0xFFFFFF, 0.25f), Palette::Shadow);
}

} // namespace art
