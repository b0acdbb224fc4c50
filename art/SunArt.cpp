/*
 * Paints a sun from back to front: a full disc, the rays, a face covering their inner part, then
 * the features and the face's bevel.
 */
#include "art/SunArt.h"

#include "art/Capsule.h"
#include "art/Circle.h"
#include "art/Palette.h"
#include "art/Polygon.h"
#include "art/RadialGradient.h"
#include "art/Sector.h"
#include "art/Shading.h"

namespace art {

void SunArt::Draw(Canvas& canvas, engine::Vec2 o, float r) {
    using engine::Color;
    canvas.Fill(Circle(o, r), Color::Hex(0xE0602A));
    // Sixteen alternating points make eight rays, the first upward; their valleys touch the face's
    // radius.
    canvas.Fill(Polygon::Star(o, r, 0.72f * r, 16, 90), Palette::Orange);
    Circle face(o, 0.72f * r);
    canvas.Fill(face, RadialGradient(o, 0.72f * r, Palette::Yellow, Palette::Gold));
    for (float x : {-0.25f, 0.25f}) {
        canvas.Fill(Circle(o + engine::Vec2{x * r, -0.12f * r}, 0.07f * r), Palette::Bark);
        canvas.Fill(Circle(o + engine::Vec2{x * 1.5f * r, 0.12f * r}, 0.09f * r), Color::Hex(0xFF7A5C, 0.6f));
    }
    // Sweeps from 200 to 340 degrees through 270, straight down, so the arc smiles.
    canvas.Fill(Sector(o + engine::Vec2{0, 0.05f * r}, 0.26f * r, 0.32f * r, 200, 140), Palette::Bark);
    Shading::Bevel(canvas, face, {-1, -1}, 0.08f * r, Palette::Highlight, Palette::Shadow);
}

} // namespace art
