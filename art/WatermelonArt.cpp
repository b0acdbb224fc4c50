/*
 * Builds the slice from the rind inwards, each smaller disc leaving a band of the last, then adds
 * the seeds and bevels the outer edge over the finished layers.
 */
#include "art/WatermelonArt.h"

#include "art/Circle.h"
#include "art/Palette.h"
#include "art/Polygon.h"
#include "art/Ring.h"
#include "art/ScreenAngle.h"
#include "art/Shading.h"

namespace art {

void WatermelonArt::Draw(Canvas& canvas, engine::Vec2 o, float r) {
    using engine::Color;
    Circle disc(o, r);
    canvas.Fill(disc, Palette::GreenDark);
    canvas.Fill(Ring(o, 0.9f * r, 0.06f * r), Palette::Green);
    canvas.Fill(Circle(o, 0.84f * r), Color::Hex(0xEAF5C8));
    canvas.Fill(Circle(o, 0.78f * r), Color::Hex(0xF0435A));
    // Seeds in two rings, pointing out from the middle.
    for (int i = 0; i < 18; ++i) {
        // Even seeds form the inner ring and odd ones the outer, turned 7 degrees further: i = 2
        // lies at 40 degrees and 0.35 r, i = 3 at 67 degrees and 0.55 r.
        const float angle = i * 20.0f + (i % 2) * 7, distance = (i % 2 ? 0.55f : 0.35f) * r;
        canvas.Fill(Polygon::Ellipse(o + ScreenAngle::Direction(angle) * distance, 0.055f * r, 0.028f * r, angle), Palette::Ink);
    }
    Shading::Bevel(canvas, disc, {-1, -1}, 0.08f * r, Palette::Highlight, Palette::Shadow);
}

} // namespace art
