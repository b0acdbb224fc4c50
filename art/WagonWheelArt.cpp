/*
 * Paints the wheel from back to front: each smaller disc leaves a rim of the one before it
 * showing, and every size is a fraction of r, so the proportions hold at any radius.
 */
#include "art/WagonWheelArt.h"

#include "art/Capsule.h"
#include "art/Circle.h"
#include "art/Palette.h"
#include "art/Ring.h"
#include "art/ScreenAngle.h"
#include "art/Shading.h"

namespace art {

void WagonWheelArt::Draw(Canvas& canvas, engine::Vec2 o, float r) {
    using engine::Color;
    Circle disc(o, r);
    canvas.Fill(disc, Palette::Iron);
    canvas.Fill(Circle(o, 0.9f * r), Palette::WoodDark);
    canvas.Fill(Circle(o, 0.74f * r), Color::Hex(0x3A2A1E));
    // The spokes run to 0.76 r, past the dark disc's edge at 0.74 r, so they join the wooden rim
    // without a gap; the hub must come later to cover their meeting point.
    for (int i = 0; i < 12; ++i)
        canvas.Fill(Capsule(o, o + ScreenAngle::Direction(i * 30.0f) * (0.76f * r), 0.08f * r), Palette::Wood);
    canvas.Fill(Ring(o, 0.82f * r, 0.015f * r), Palette::Bark);
    Circle hub(o, 0.2f * r);
    canvas.Fill(hub, Palette::Bark);
    canvas.Fill(Circle(o, 0.08f * r), Palette::Iron);
    Shading::Bevel(canvas, hub, {-1, -1}, 0.05f * r, Palette::Highlight, Palette::Shadow);
    Shading::Bevel(canvas, disc, {-1, -1}, 0.07f * r, Palette::Highlight, Palette::Shadow);
}

} // namespace art
