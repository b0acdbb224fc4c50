/*
 * Stacks ever smaller opaque layers on the peel, so the order of the fills makes the picture.
 */
#include "art/OrangeArt.h"

#include "art/Circle.h"
#include "art/Palette.h"
#include "art/Sector.h"
#include "art/Shading.h"

namespace art {

void OrangeArt::Draw(Canvas& canvas, engine::Vec2 o, float r) {
    using engine::Color;
    Circle disc(o, r);
    canvas.Fill(disc, Palette::Orange);
    canvas.Fill(Circle(o, 0.88f * r), Color::Hex(0xFFF1D6));
    // Each segment sweeps 32 of its 36 degrees, the first from 2 to 34, leaving 4 degrees of pith
    // between neighbours.
    for (int i = 0; i < 10; ++i) canvas.Fill(Sector(o, 0.12f * r, 0.84f * r, i * 36.0f + 2, 32), Color::Hex(0xFFA531));
    for (int i = 0; i < 10; ++i) canvas.Fill(Sector(o, 0.3f * r, 0.7f * r, i * 36.0f + 10, 10), Color::Hex(0xFFC766, 0.8f));
    canvas.Fill(Circle(o, 0.1f * r), Color::Hex(0xFFF1D6));
    Shading::Bevel(canvas, disc, {-1, -1}, 0.08f * r, Palette::Highlight, Palette::Shadow);
}

} // namespace art
