/*
 * Paints the record as layers scaled by the radius, so order matters: grooves and glints go over
 * the black disc, the label and its details cover the middle, and the rim's bevel comes last.
 */
#include "art/RecordArt.h"

#include "art/Circle.h"
#include "art/Palette.h"
#include "art/Ring.h"
#include "art/Sector.h"
#include "art/Shading.h"

namespace art {

void RecordArt::Draw(Canvas& canvas, engine::Vec2 o, float r) {
    using engine::Color;
    Circle disc(o, r);
    canvas.Fill(disc, Color::Hex(0x1B1C24));
    // Thirteen rings, from 0.4 to 0.94 of the radius; the next, 0.985, fails the test.
    for (float groove = 0.4f; groove < 0.97f; groove += 0.045f)
        canvas.Fill(Ring(o, groove * r, 0.012f * r), Color::Hex(0x30323F));
    // The light caught in the grooves: two opposite glints.
    for (float start : {100.0f, 280.0f}) canvas.Fill(Sector(o, 0.38f * r, 0.97f * r, start, 26), Color::Hex(0xFFFFFF, 0.12f));
    Circle label(o, 0.33f * r);
    canvas.Fill(label, Palette::Red);
    canvas.Fill(Ring(o, 0.25f * r, 0.02f * r), Palette::Yellow);
    canvas.Fill(Sector(o, 0.1f * r, 0.2f * r, 20, 120), Palette::RedDark);
    canvas.Fill(Circle(o, 0.04f * r), Palette::Ink);
    Shading::Bevel(canvas, disc, {-1, -1}, 0.06f * r, Palette::Highlight, Palette::Shadow);
}

} // namespace art
