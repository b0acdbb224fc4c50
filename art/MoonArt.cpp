/*
 * Paints the moon back to front: a graded disc, two translucent seas, six craters and last a bevel
 * around the whole face. Everything scales with r.
 */
#include "art/MoonArt.h"

#include "art/Circle.h"
#include "art/Palette.h"
#include "art/Polygon.h"
#include "art/RadialGradient.h"
#include "art/Shading.h"

namespace art {

void MoonArt::Draw(Canvas& canvas, engine::Vec2 o, float r) {
    using engine::Color;
    Circle disc(o, r);
    canvas.Fill(disc, RadialGradient(o, r, Color::Hex(0xE8EAF0), Color::Hex(0xA9AEBD)));
    canvas.Fill(Polygon::Ellipse(o + engine::Vec2{-0.3f * r, -0.25f * r}, 0.32f * r, 0.22f * r, 30), Color::Hex(0x8C92A3, 0.7f));
    canvas.Fill(Polygon::Ellipse(o + engine::Vec2{0.25f * r, 0.3f * r}, 0.28f * r, 0.18f * r, -20), Color::Hex(0x8C92A3, 0.6f));
    struct Crater { float x, y, size; };
    // Nothing clips the craters to the disc; the second reaches furthest, hypot(0.5, 0.35) + 0.15
    // = 0.76 of r, so they all stay inside it.
    for (const Crater c : {Crater{0.45f, -0.4f, 0.12f}, Crater{-0.5f, 0.35f, 0.15f}, Crater{0.05f, -0.6f, 0.08f},
                           Crater{0.6f, 0.1f, 0.09f}, Crater{-0.1f, 0.6f, 0.1f}, Crater{-0.65f, -0.1f, 0.07f}}) {
        Circle crater(o + engine::Vec2{c.x * r, c.y * r}, c.size * r);
        canvas.Fill(crater, Color::Hex(0x9AA0B0));
        // The direction is opposite to the disc's own bevel, so craters look sunken where the moon
        // bulges.
        Shading::Bevel(canvas, crater, {1, 1}, 0.03f * r, Palette::Highlight, Palette::Shadow);
    }
    Shading::Bevel(canvas, disc, {-1, -1}, 0.09f * r, Palette::Highlight, Palette::Shadow);
}

} // namespace art
