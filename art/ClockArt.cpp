/*
 * Paints a clock from back to front: bezel, face, tick marks, hands, hub and finally a bevel over
 * the whole disc. Each step covers part of the one before, so their order matters. Every length is
 * a fraction of r, so the drawing scales as a whole.
 */
#include "art/ClockArt.h"

#include "art/Capsule.h"
#include "art/Circle.h"
#include "art/LinearGradient.h"
#include "art/Palette.h"
#include "art/Ring.h"
#include "art/ScreenAngle.h"
#include "art/Shading.h"

namespace art {

namespace {

// The hand reaches `back` behind the centre and `length` ahead of it; the round ends add half the
// thickness at each end.
void Hand(Canvas& canvas, engine::Vec2 o, float degrees, float back, float length, float thickness,
          engine::Color color) {
    engine::Vec2 dir = ScreenAngle::Direction(degrees);
    canvas.Fill(Capsule(o - dir * back, o + dir * length, thickness), color);
}

} // namespace

void ClockArt::Draw(Canvas& canvas, engine::Vec2 o, float r) {
    using engine::Color;
    Circle disc(o, r);
    // The bezel, reaching a little under the face so that no seam shows between them.
    canvas.Fill(Ring(o, 0.91f * r, 0.18f * r),
                LinearGradient(o - engine::Vec2{r, r}, o + engine::Vec2{r, r}, Palette::Gold, Palette::GoldDark));
    Circle face(o, 0.84f * r);
    canvas.Fill(face, Color::Hex(0xFFF7E6));
    Shading::Bevel(canvas, face, {1, 1}, 0.08f * r, Color::Hex(0xFFFFFF, 0), Color::Hex(0x6B4A1A, 0.35f));
    canvas.Fill(Ring(o, 0.84f * r, 0.03f * r), Palette::Ink);

    // One mark every 6 degrees. Quarters are tested before hours because i = 15 is both, while i =
    // 5 is only an hour and i = 1 neither.
    for (int i = 0; i < 60; ++i) {
        bool hour = i % 5 == 0, quarter = i % 15 == 0;
        engine::Vec2 dir = ScreenAngle::Direction(i * 6.0f);
        float inner = quarter ? 0.6f : hour ? 0.66f : 0.74f;
        float thickness = quarter ? 0.07f : hour ? 0.045f : 0.018f;
        canvas.Fill(Capsule(o + dir * (inner * r), o + dir * (0.77f * r), thickness * r), Palette::Ink);
    }
    // Angles run counter-clockwise from pointing right, so 150 points the short hand at ten
    // o'clock.
    Hand(canvas, o, 150, 0.08f * r, 0.42f * r, 0.075f * r, Palette::Ink);
    Hand(canvas, o, 40, 0.1f * r, 0.62f * r, 0.05f * r, Palette::Ink);
    Hand(canvas, o, 280, 0.16f * r, 0.7f * r, 0.02f * r, Palette::Red);
    // Drawn after the hands to hide where they cross.
    canvas.Fill(Circle(o, 0.07f * r), Palette::Red);
    canvas.Fill(Circle(o, 0.025f * r), Palette::Ink);
    Shading::Bevel(canvas, disc, {-1, -1}, 0.09f * r, Palette::Highlight, Palette::Shadow);
}

} // namespace art
