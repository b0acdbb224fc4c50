/*
 * Paints six sectors, covers the point where they meet with a cap, and shades the whole disc last.
 */
#include "art/BeachBallArt.h"

#include "art/Circle.h"
#include "art/Palette.h"
#include "art/Sector.h"
#include "art/Shading.h"

namespace art {

void BeachBallArt::Draw(Canvas& canvas, engine::Vec2 o, float r) {
    using engine::Color;
    Circle disc(o, r);
    const Color panels[] = {Palette::Red, Palette::White, Palette::Blue, Palette::Yellow, Palette::Green, Palette::White};
    // Six sweeps of 60 degrees close the circle: panel 0 spans 15 to 75, panel 5 315 to 375.
    for (int i = 0; i < 6; ++i) canvas.Fill(Sector(o, 0, r, i * 60.0f + 15, 60), panels[i]);
    Circle cap(o, 0.16f * r);
    canvas.Fill(cap, Palette::White);
    Shading::Bevel(canvas, cap, {-1, -1}, 0.04f * r, Palette::Highlight, Palette::Shadow);
    Shading::Bevel(canvas, disc, {-1, -1}, 0.14f * r, Palette::Highlight, Palette::Shadow);
}

} // namespace art
