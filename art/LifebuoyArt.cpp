/*
 * Paints the buoy in layers from the bottom up: white disc, red sectors, sea over the middle,
 * rope, then a bevel over the whole. Every size is a fraction of r, so the proportions hold at any
 * radius.
 */
#include "art/LifebuoyArt.h"

#include "art/Circle.h"
#include "art/Palette.h"
#include "art/RadialGradient.h"
#include "art/Ring.h"
#include "art/ScreenAngle.h"
#include "art/Sector.h"
#include "art/Shading.h"

namespace art {

void LifebuoyArt::Draw(Canvas& canvas, engine::Vec2 o, float r) {
    using engine::Color;
    Circle disc(o, r);
    canvas.Fill(disc, Palette::White);
    // Each red sector sweeps 50 degrees, leaving 40 degrees of white before the next, e.g. from 70
    // to 110.
    for (float start : {20.0f, 110.0f, 200.0f, 290.0f}) canvas.Fill(Sector(o, 0.42f * r, r, start, 50), Palette::Red);
    Circle sea(o, 0.42f * r);
    canvas.Fill(sea, RadialGradient(o, 0.42f * r, Palette::Cyan, Palette::Blue));
    Shading::Bevel(canvas, sea, {1, 1}, 0.08f * r, Color::Hex(0xFFFFFF, 0.0f), Palette::Shadow);
    // The rope, looped round the ring at the white quarters.
    canvas.Fill(Ring(o, 0.71f * r, 0.03f * r), Color::Hex(0xD9C9A0));
    // 0.71 r is halfway between the sea's edge at 0.42 r and the rim.
    for (float at : {65.0f, 155.0f, 245.0f, 335.0f})
        canvas.Fill(Ring(o + ScreenAngle::Direction(at) * (0.71f * r), 0.07f * r, 0.025f * r), Color::Hex(0xBFA878));
    Shading::Bevel(canvas, disc, {-1, -1}, 0.1f * r, Palette::Highlight, Palette::Shadow);
}

} // namespace art
