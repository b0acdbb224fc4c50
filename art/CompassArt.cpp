/*
 * Layers a compass from the bronze disc up: dial, marks, rose, needle, pin and rim. Later fills
 * hide the inner ends of earlier ones, so the order must stay. Sizes are fractions of r.
 */
#include "art/CompassArt.h"

#include "art/Circle.h"
#include "art/Palette.h"
#include "art/Polygon.h"
#include "art/RadialGradient.h"
#include "art/Ring.h"
#include "art/ScreenAngle.h"
#include "art/Shading.h"

namespace art {

void CompassArt::Draw(Canvas& canvas, engine::Vec2 o, float r) {
    using engine::Color;
    Circle disc(o, r);
    canvas.Fill(disc, Palette::Bronze);
    canvas.Fill(Circle(o, 0.86f * r), RadialGradient(o, 0.86f * r, Color::Hex(0xFFF6DD), Color::Hex(0xE8D6A8)));
    // Marks stand 11.25 degrees apart; each fourth one, at multiples of 45 degrees, starts further
    // in and is longer.
    for (int i = 0; i < 32; ++i) {
        const float inner = i % 4 == 0 ? 0.7f : 0.77f;
        const engine::Vec2 d = ScreenAngle::Direction(i * 11.25f);
        // A thin triangle with its tip inward. {-d.y, d.x} is d turned a quarter, so the outer
        // side is 0.016 r wide.
        canvas.Fill(Polygon({o + d * (inner * r), o + d * (0.84f * r) + engine::Vec2{-d.y, d.x} * (0.008f * r),
                             o + d * (0.84f * r) - engine::Vec2{-d.y, d.x} * (0.008f * r)}),
                    Palette::Bark);
    }
    // The rose: a long star of four points over a short one turned half a point.
    canvas.Fill(Polygon::Star(o, 0.55f * r, 0.14f * r, 4, 45), Color::Hex(0x9AA3B8));
    canvas.Fill(Polygon::Star(o, 0.66f * r, 0.12f * r, 4, 90), Palette::Iron);
    // side is north turned a quarter and scaled, 0.6 r * 0.12 = 0.072 r long. Both halves of the
    // needle share the base o + side .. o - side, so they meet without a gap.
    const engine::Vec2 north = ScreenAngle::Direction(62) * (0.6f * r), side = engine::Vec2{-north.y, north.x} * 0.12f;
    canvas.Fill(Polygon({o + north, o + side, o - side}), Palette::Red);
    canvas.Fill(Polygon({o - north, o + side, o - side}), Palette::Steel);
    // Covers the middle of the needle, where its two colours meet.
    Circle pin(o, 0.06f * r);
    canvas.Fill(pin, Palette::Gold);
    Shading::Bevel(canvas, pin, {-1, -1}, 0.04f * r, Palette::Highlight, Palette::Shadow);
    canvas.Fill(Ring(o, 0.93f * r, 0.1f * r), Palette::GoldDark);
    Shading::Bevel(canvas, disc, {-1, -1}, 0.09f * r, Palette::Highlight, Palette::Shadow);
}

} // namespace art
