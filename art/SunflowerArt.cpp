#include "art/SunflowerArt.h"

#include <cmath>

#include "art/Circle.h"
#include "art/Palette.h"
#include "art/Polygon.h"
#include "art/ScreenAngle.h"
#include "art/Shading.h"

namespace art {

void SunflowerArt::Draw(Canvas& canvas, engine::Vec2 o, float r) {
    using engine::Color;
    Circle disc(o, r);
    canvas.Fill(disc, Palette::GreenDark);
    // Two rings of petals, the back ones darker and turned half a petal.
    for (int ring = 0; ring < 2; ++ring)
        for (int i = 0; i < 16; ++i) {
            const float angle = i * 22.5f + ring * 11.25f;
            const engine::Vec2 at = o + ScreenAngle::Direction(angle) * ((0.7f - 0.04f * ring) * r);
            canvas.Fill(Polygon::Ellipse(at, 0.27f * r, 0.09f * r, angle), ring == 0 ? Palette::GoldDark : Palette::Yellow);
        }
    Circle heart(o, 0.44f * r);
    canvas.Fill(heart, Color::Hex(0x5A3416));
    // Seeds in a spiral at the golden angle, as a sunflower grows them.
    for (int i = 1; i < 90; ++i) {
        const float distance = 0.042f * r * std::sqrt(static_cast<float>(i));
        canvas.Fill(Circle(o + ScreenAngle::Direction(i * 137.5f) * distance, 0.02f * r), Color::Hex(0x2E1A0C));
    }
    Shading::Bevel(canvas, heart, {-1, -1}, 0.06f * r, Palette::Highlight, Palette::Shadow);
    Shading::Bevel(canvas, disc, {-1, -1}, 0.09f * r, Palette::Highlight, Palette::Shadow);
}

} // namespace art
