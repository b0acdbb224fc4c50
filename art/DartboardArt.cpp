/*
 * Paints a dark disc, lays twenty wedges with two coloured bands over it, then the bull and bevel.
 */
#include "art/DartboardArt.h"

#include "art/Circle.h"
#include "art/Palette.h"
#include "art/Sector.h"
#include "art/Shading.h"

namespace art {

void DartboardArt::Draw(Canvas& canvas, engine::Vec2 o, float r) {
    using engine::Color;
    Circle disc(o, r);
    canvas.Fill(disc, Palette::Ink);
    for (int i = 0; i < 20; ++i) {
        // Half a wedge back, so wedge 0 spans -9 to 9.
        const float start = i * 18.0f - 9;
        const bool dark = i % 2 == 0;
        canvas.Fill(Sector(o, 0.12f * r, 0.86f * r, start, 18), dark ? Color::Hex(0x1E1E24) : Color::Hex(0xF2E6C8));
        // The outer band ends at 0.86, flush with the wedge, so the ink stays visible as a rim.
        for (float inner : {0.5f, 0.78f}) canvas.Fill(Sector(o, inner * r, (inner + 0.08f) * r, start, 18), dark ? Palette::RedDark : Palette::GreenDark);
    }
    canvas.Fill(Circle(o, 0.12f * r), Palette::GreenDark);
    canvas.Fill(Circle(o, 0.05f * r), Palette::Red);
    Shading::Bevel(canvas, disc, {-1, -1}, 0.07f * r, Palette::Highlight, Palette::Shadow);
}

} // namespace art
