/*
 * Layers an eyeball from back to front: white, veins, iris, spokes, pupil and glint; the two
 * bevels come last, over the finished colours.
 */
#include "art/EyeArt.h"

#include "art/Capsule.h"
#include "art/Circle.h"
#include "art/Palette.h"
#include "art/RadialGradient.h"
#include "art/ScreenAngle.h"
#include "art/Sector.h"
#include "art/Shading.h"

namespace art {

void EyeArt::Draw(Canvas& canvas, engine::Vec2 o, float r) {
    using engine::Color;
    Circle disc(o, r);
    canvas.Fill(disc, RadialGradient(o, r, Palette::White, Color::Hex(0xE6D8DC)));
    for (int i = 0; i < 9; ++i) {
        const float angle = i * 40.0f + 13;
        const engine::Vec2 from = o + ScreenAngle::Direction(angle) * (0.95f * r);
        // Each vein slants 8 degrees on its way in and stops at 0.62, short of the iris at 0.5.
        canvas.Fill(Capsule(from, o + ScreenAngle::Direction(angle + 8) * (0.62f * r), 0.015f * r), Color::Hex(0xE0566A, 0.7f));
    }
    Circle iris(o, 0.5f * r);
    canvas.Fill(iris, RadialGradient(o, 0.5f * r, Palette::Cyan, Palette::Purple));
    for (int i = 0; i < 18; ++i) canvas.Fill(Sector(o, 0.22f * r, 0.48f * r, i * 20.0f, 4), Color::Hex(0x4A2A8A, 0.5f));
    canvas.Fill(Circle(o, 0.22f * r), Palette::Ink);
    // Its far edge lies about 0.24 from the centre, just past the pupil's 0.22, so it must follow
    // both pupil and spokes.
    canvas.Fill(Circle(o + engine::Vec2{-0.12f * r, -0.12f * r}, 0.07f * r), Palette::White);
    Shading::Bevel(canvas, iris, {1, 1}, 0.04f * r, Palette::Highlight, Palette::Shadow);
    Shading::Bevel(canvas, disc, {-1, -1}, 0.09f * r, Palette::Highlight, Palette::Shadow);
}

} // namespace art
